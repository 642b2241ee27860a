#pragma once
// A record's save text, as compact JSON: exactly what dumping its Engine::Json gives (keys in
// field order, the library's own numbers and escapes, bytes that are not UTF-8 replaced), built
// on this thread's arena instead of the heap. The arena keeps its storage from one text to the
// next, so a warm save of a record whose text has been this long before allocates nothing.
#include "engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Game {

class SaveText {
public:
    // Appends value's text to out (which allocates only to grow).
    template <class T>
    static void Append(std::string& out, const T& value);

    // The arena: bump storage in chunks, rewound when a text is done.
    struct Mark {
        size_t chunk = 0;
        size_t used = 0;
    };
    static void* Allocate(size_t bytes, size_t align);
    static Mark Here();
    static void Rewind(Mark mark);

    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept
        {
        }
        T* allocate(size_t n) { return static_cast<T*>(Allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T*, size_t) noexcept {}
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept
        {
            return true;
        }
    };

    // Room for a record's keys from the start: a growing map copies its entries (their keys
    // cannot move), and the library's destructor of the old ones walks them on a heap list.
    template <class Key, class V, class... Rest>
    struct ReservedMap : nlohmann::ordered_map<Key, V, Rest...> {
        using Base = nlohmann::ordered_map<Key, V, Rest...>;
        using Base::Base;
        static constexpr size_t kKeys = 32;
        ReservedMap() { this->reserve(kKeys); }
    };

    using String = std::basic_string<char, std::char_traits<char>, Allocator<char>>;
    using Json = nlohmann::basic_json<ReservedMap, std::vector, String, bool, std::int64_t, std::uint64_t, double,
        Allocator>;
};

template <class T>
void SaveText::Append(std::string& out, const T& value)
{
    const Mark mark = Here();
    struct Rewinder {
        Mark mark;
        ~Rewinder() { Rewind(mark); }
    } rewinder{mark};
    // Never destroyed: its storage goes with the rewind (the library's destructor would take a
    // heap list to walk the value).
    const Json& json = *new (Allocate(sizeof(Json), alignof(Json))) Json(value);
    nlohmann::detail::serializer<Json> writer(
        std::allocate_shared<nlohmann::detail::output_string_adapter<char, std::string>>(Allocator<char>(), out), ' ',
        nlohmann::detail::error_handler_t::replace);
    writer.dump(json, false, false, 0);
}

} // namespace Game
