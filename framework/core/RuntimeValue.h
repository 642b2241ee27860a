#pragma once
// A value one part of a runtime leaves for another (the stage the next scene builds, an offer the
// next screen sells). It goes back to its default when the runtime shuts down: a hand-off nobody
// took must not reach the next runtime's scenes.
#include "engine/RuntimeShutdown.h"

#include <utility>

namespace Utility {

template <class T>
class RuntimeValue {
public:
    RuntimeValue() = default;
    RuntimeValue(const RuntimeValue&) = delete;
    RuntimeValue& operator=(const RuntimeValue&) = delete;

    template <class U>
    RuntimeValue& operator=(U&& value)
    {
        _value = std::forward<U>(value);
        _endWithRuntime();
        return *this;
    }

    const T& get() const { return _value; }
    operator const T&() const { return _value; }

    // For optional values, as the optional itself reads.
    bool has_value() const { return _value.has_value(); }
    void reset() { _value.reset(); }
    const auto& operator*() const { return *_value; }
    const auto* operator->() const { return &*_value; }

    friend bool operator==(const RuntimeValue& a, const T& b) { return a._value == b; }

private:
    void _endWithRuntime()
    {
        if (_armed) {
            return;
        }
        _armed = true;
        // The values live in statics, so `this` outlasts every runtime.
        Engine::AtRuntimeShutdown([this] {
            _value = T{};
            _armed = false;
        });
    }

    T _value{};
    bool _armed = false;
};

} // namespace Utility
