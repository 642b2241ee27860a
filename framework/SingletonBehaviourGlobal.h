#pragma once
// Scene-component singleton created on first access (and again after its component was
// destroyed) on a new object "(GlobalSingleton) <qualified name>", kept across scene loads
// unless the application is already quitting.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "framework/SingletonApplicationQuit.h"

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
        Engine::GameObject* go = Engine::GameObject::Create("GameObject");
        // The creation step runs here, before the instance is stored and the object named.
        T* made = go->AddComponent<T>();
        _instance = made;
        go->SetName("(GlobalSingleton) " + std::string(T::kQualifiedTypeName));
        if (!_applicationQuit) {
            Engine::DontDestroyOnLoad(go);
        }
        return made;
    }

    static void destroyInstance()
    {
        if (T* alive = _instance.get()) {
            Engine::Destroy(alive);
        }
        _instance = nullptr;
    }

    static bool IsApplicationQuit() { return _applicationQuit; }

    void OnApplicationQuit() override
    {
        _applicationQuit = true;
        Engine::Debug::Log(std::string(T::kQualifiedTypeName) + " OnApplicationQuit");
        SingletonApplicationQuit::DoApplicationQuitClear();
    }

private:
    static inline Engine::Ref<T> _instance;
    static inline bool _applicationQuit = false;
};

} // namespace Utility
