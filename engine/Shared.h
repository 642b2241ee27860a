#pragma once
// A read-only value that copies share instead of duplicating: an object's copies hold the very
// list or text of their template, so instantiating one allocates nothing for it. Setting it
// makes a new value; reading and writing JSON carry the value itself. Only for values that
// hold no object reference: a shared one would still point into the template.
#include "engine/Json.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : _value(std::make_shared<const T>(std::move(value))) {}
    Shared& operator=(T value)
    {
        _value = std::make_shared<const T>(std::move(value));
        return *this;
    }

    const T& get() const { return _value ? *_value : Empty(); }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
    operator const T&() const { return get(); }

    // Lists read as lists.
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    decltype(auto) operator[](size_t i) const { return get()[i]; }

private:
    static const T& Empty()
    {
        static const T empty{};
        return empty;
    }
    std::shared_ptr<const T> _value;
};

namespace JsonDetail {
// A copy holds the same value, as reading it back from JSON would give an equal one.
template <class T>
struct DirectCopy<Shared<T>> : std::bool_constant<CopiesDirectly<T>()> {
    static void Copy(Shared<T>& to, const Shared<T>& from) { to = from; }
};
} // namespace JsonDetail

} // namespace Engine

NLOHMANN_JSON_NAMESPACE_BEGIN
template <class T>
struct adl_serializer<Engine::Shared<T>> {
    template <class J>
    static void to_json(J& j, const Engine::Shared<T>& value)
    {
        j = value.get();
    }
    // Read into a copy of the current value, as a field of type T reads in place.
    template <class J>
    static void from_json(const J& j, Engine::Shared<T>& value)
    {
        T read = value.get();
        j.get_to(read);
        value = std::move(read);
    }
};
NLOHMANN_JSON_NAMESPACE_END
