#pragma once
// A copyable callable kept inside a fixed buffer: hit callbacks handed to every pooled bullet of a
// shot and the callables of pooled tweens are made and copied in battle frames, so they must never
// reach the heap. A callable that does not fit is refused when it is compiled. Like std::function,
// an empty std::function or a null pointer gives an empty holder.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

namespace InplaceDetail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
template <class T>
constexpr bool kNullable = IsStdFunction<T>::value || std::is_pointer_v<T> || std::is_member_pointer_v<T>;
} // namespace InplaceDetail

template <class Signature, std::size_t Capacity = 96>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f)
    {
        static_assert(sizeof(D) <= Capacity, "callable too large for its inplace buffer");
        static_assert(alignof(D) <= alignof(std::max_align_t), "callable over-aligned for its inplace buffer");
        static_assert(std::is_copy_constructible_v<D>);
        if constexpr (InplaceDetail::kNullable<D>) {
            if (!f) {
                return;
            }
        }
        ::new (static_cast<void*>(_buffer)) D(std::forward<F>(f));
        _ops = &kOps<D>;
    }

    InplaceFunction(const InplaceFunction& other)
    {
        if (other._ops != nullptr) {
            other._ops->copy(_buffer, other._buffer);
            _ops = other._ops;
        }
    }

    InplaceFunction& operator=(const InplaceFunction& other)
    {
        if (this != &other) {
            Reset();
            if (other._ops != nullptr) {
                other._ops->copy(_buffer, other._buffer);
                _ops = other._ops;
            }
        }
        return *this;
    }

    InplaceFunction& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    ~InplaceFunction() { Reset(); }

    void Reset()
    {
        if (_ops != nullptr) {
            _ops->destroy(_buffer);
            _ops = nullptr;
        }
    }

    explicit operator bool() const { return _ops != nullptr; }

    R operator()(Args... args) const { return _ops->invoke(const_cast<unsigned char*>(_buffer), std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*destroy)(void*);
    };

    template <class D>
    static constexpr Ops kOps{
        [](void* self, Args&&... args) -> R { return (*static_cast<D*>(self))(std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* self) { static_cast<D*>(self)->~D(); },
    };

    alignas(std::max_align_t) unsigned char _buffer[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace Engine
