#pragma once
// Scene-component singleton found in the loaded scenes on first access; at the next scene
// unload it is deactivated and forgotten.
#include "engine/GameObject.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Utility {

template <class T>
class SingletonBehaviourUnload : public Engine::Component {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        _instance = Engine::FindObjectOfType<T>();
        if (_instance && _subscription == 0) {
            _subscription = Engine::SceneManager::sceneUnloaded().Add([](Engine::Scene s) { OnSceneUnloaded(s); });
            if (!_forgetAtShutdown) {
                // The runtime's events end with it: the next one starts unsubscribed.
                _forgetAtShutdown = true;
                Engine::AtRuntimeShutdown([] {
                    _instance = nullptr;
                    _subscription = 0;
                    _forgetAtShutdown = false;
                });
            }
        }
        return _instance.get();
    }

private:
    static void OnSceneUnloaded(Engine::Scene)
    {
        if (T* alive = _instance.get()) {
            alive->gameObject()->SetActive(false);
        }
        _instance = nullptr;
        Engine::SceneManager::sceneUnloaded().Remove(_subscription);
        _subscription = 0;
    }

    static inline Engine::Ref<T> _instance;
    static inline Engine::Event<Engine::Scene>::Id _subscription = 0;
    static inline bool _forgetAtShutdown = false;
};

} // namespace Utility
