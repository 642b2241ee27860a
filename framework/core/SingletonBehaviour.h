#pragma once
// Scene-component singleton found in the loaded scenes on first access; found again once its
// object is destroyed; absent when no such object is loaded.
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace Utility {

template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        _instance = Engine::FindObjectOfType<T>();
        return _instance.get();
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Utility
