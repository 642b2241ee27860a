#pragma once
// Scene-component singleton created on first access (and again after its component was
// destroyed) on a new object "(GlobalSingleton) <qualified name>", kept across scene loads
// unless the application is already quitting (until the runtime's shutdown).
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Scene.h"
#include "framework/core/SingletonApplicationQuit.h"
#include "framework/core/SingletonObject.h"

#include <string>

namespace Utility {

template <class T>
class SingletonBehaviourGlobal : public Engine::Component {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        T* made = Detail::CreateSingletonObject<T>("(GlobalSingleton) ", [](T* t) { _instance = t; });
        if (!_applicationQuit) {
            Engine::MarkPersistent(made->gameObject());
        }
        return made;
    }

    static void destroyInstance() { Detail::DestroySingleton(_instance); }

    static bool IsApplicationQuit() { return _applicationQuit; }

    void OnApplicationQuit() override
    {
        if (!_applicationQuit) {
            _applicationQuit = true;
            // The quit ends with its runtime: the next one keeps its globals across loads again.
            Engine::AtRuntimeShutdown([] { _applicationQuit = false; });
        }
        Engine::Debug::Log(std::string(T::kQualifiedTypeName) + " OnApplicationQuit");
        SingletonApplicationQuit::DoApplicationQuitClear();
    }

private:
    static inline Engine::Ref<T> _instance;
    static inline bool _applicationQuit = false;
};

} // namespace Utility
