#pragma once
// A copyable callable of any size: one that fits stays inside the holder's buffer, as with
// InplaceFunction; a larger one lives in its own block of the kept storage (a copy copies it into
// another), so a caller that makes them all through a battle, such as the logic timer, takes no
// heap once warm.
#include "engine/InplaceFunction.h"
#include "engine/ObjectStorage.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity = 96>
class KeptFunction;

template <class R, class... Args, std::size_t Capacity>
class KeptFunction<R(Args...), Capacity> : public InplaceFunction<R(Args...), Capacity> {
    using Base = InplaceFunction<R(Args...), Capacity>;

public:
    KeptFunction() = default;
    KeptFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_base_of_v<Base, D> && std::is_invocable_r_v<R, D&, Args...>>>
    KeptFunction(F&& f)
        : Base(Hold(std::forward<F>(f)))
    {
    }

private:
    template <class D>
    class Box {
        static_assert(alignof(D) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned callables need the heap");

    public:
        explicit Box(D&& f)
            : _held(Make(std::move(f)))
        {
        }
        explicit Box(const D& f)
            : _held(Make(f))
        {
        }
        Box(const Box& other)
            : _held(Make(*other._held))
        {
        }
        Box& operator=(const Box&) = delete;
        ~Box()
        {
            _held->~D();
            ObjectStorage::Keep(_held, sizeof(D));
        }

        R operator()(Args... args) const { return (*_held)(std::forward<Args>(args)...); }

    private:
        template <class F>
        static D* Make(F&& f)
        {
            void* memory = ObjectStorage::Take(sizeof(D));
            try {
                return ::new (memory) D(std::forward<F>(f));
            } catch (...) {
                ObjectStorage::Keep(memory, sizeof(D));
                throw;
            }
        }

        D* _held;
    };

    template <class F>
    static decltype(auto) Hold(F&& f)
    {
        using D = std::decay_t<F>;
        if constexpr (sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t)) {
            return std::forward<F>(f);
        } else {
            return Box<D>(std::forward<F>(f));
        }
    }
};

} // namespace Engine
