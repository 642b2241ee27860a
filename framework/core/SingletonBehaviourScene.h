#pragma once
// Scene-component singleton created on first access on a new object
// "(SceneSingleton) <qualified name>"; at the next scene unload it is deactivated and
// forgotten, and the one-shot actions registered for that unload run.
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Scene.h"
#include "framework/core/SingletonObject.h"

#include <string>

namespace Utility {

template <class T>
class SingletonBehaviourScene : public Engine::Component {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        T* made = Detail::CreateSingletonObject<T>("(SceneSingleton) ", [](T* t) { _instance = t; });
        if (_subscription == 0) {
            _subscription = Engine::SceneManager::sceneUnloaded().Add([](Engine::Scene s) { OnSceneUnloaded(s); });
            if (!_forgetAtShutdown) {
                // The runtime's events end with it: the next one starts unsubscribed.
                _forgetAtShutdown = true;
                Engine::AtRuntimeShutdown([] {
                    _instance = nullptr;
                    _onSceneUnLoad.Clear();
                    _subscription = 0;
                    _forgetAtShutdown = false;
                });
            }
        }
        return made;
    }

    static Engine::Event<>::Id SubscribeOnSceneUnLoad(std::function<void()> action)
    {
        return _onSceneUnLoad.Add(std::move(action));
    }
    static void UnsubscribeOnSceneUnLoad(Engine::Event<>::Id id) { _onSceneUnLoad.Remove(id); }

private:
    static void OnSceneUnloaded(Engine::Scene)
    {
        if (T* alive = _instance.get()) {
            alive->gameObject()->SetActive(false);
        }
        _instance = nullptr;
        if (_onSceneUnLoad.HasSubscribers()) {
            _onSceneUnLoad.Invoke();
            _onSceneUnLoad.Clear();
        }
        Engine::SceneManager::sceneUnloaded().Remove(_subscription);
        _subscription = 0;
    }

    static inline Engine::Ref<T> _instance;
    static inline Engine::Event<> _onSceneUnLoad;
    static inline Engine::Event<Engine::Scene>::Id _subscription = 0;
    static inline bool _forgetAtShutdown = false;
};

} // namespace Utility
