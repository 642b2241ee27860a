#pragma once
// The battle's singleton family. Its plain and scene-found members register under their
// type's simple name and are all dropped at once by Clear when a battle scene unloads; its
// persistent member lives on its own "(GlobalSingleton) ..." object and is not registered.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Scene.h"
#include "framework/core/SingletonObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameSingleton {
public:
    class ISingleton {
    public:
        virtual ~ISingleton() = default;
        virtual void Clear() = 0;
    };

    template <class T>
    class Singleton;
    template <class T>
    class SingletonBehaviour;
    template <class T>
    class SingletonBehaviourGlobal;

    // Clear on every registered singleton, in registration order, then an empty registry.
    static void Clear();
    static size_t Count();
    static bool IsRegistered(std::string_view simpleName);
    // A second registration under a name still present replaces it, with a warning.
    static void Register(std::string_view simpleName, ISingleton* singleton, Engine::ObjectId object = {});
    // Frees a forgotten plain member at the end of the frame.
    static void Retire(std::unique_ptr<ISingleton> singleton);
};

template <class T>
class GameSingleton::Singleton : public GameSingleton::ISingleton {
public:
    static T* getInstance()
    {
        if (_instance == nullptr) {
            T* made = new T();
            _instance = made;
            GameSingleton::Register(Engine::SimpleName<T>(), made);
        }
        return _instance;
    }

    void Clear() override
    {
        // Forgotten, not freed at once: a caller may still hold it until it returns.
        if (_instance != nullptr) {
            GameSingleton::Retire(std::unique_ptr<ISingleton>(_instance));
        }
        _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};

template <class T>
class GameSingleton::SingletonBehaviour : public Engine::Component, public GameSingleton::ISingleton {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        _instance = Engine::FindObjectOfType<T>();
        if (T* found = _instance.get()) {
            GameSingleton::Register(Engine::SimpleName<T>(), found, found->objectId());
        }
        return _instance.get();
    }

    void Clear() override
    {
        if (T* alive = _instance.get()) {
            alive->gameObject()->SetActive(false);
        }
        _instance = nullptr;
    }

private:
    static inline Engine::Ref<T> _instance;
};

template <class T>
class GameSingleton::SingletonBehaviourGlobal : public Engine::Component {
public:
    static T* getInstance()
    {
        if (T* alive = _instance.get()) {
            return alive;
        }
        T* made = Utility::Detail::CreateSingletonObject<T>("(GlobalSingleton) ", [](T* t) { _instance = t; });
        Engine::GameObject* go = made->gameObject();
        Engine::Debug::Log(go->name() + " created");
        if (!_applicationQuit) {
            Engine::MarkPersistent(go);
            Engine::Debug::Log(go->name() + " kept across scene loads");
        }
        return made;
    }

    static void destroyInstance() { Utility::Detail::DestroySingleton(_instance); }

    static bool IsApplicationQuit() { return _applicationQuit; }

    void OnApplicationQuit() override
    {
        Engine::Debug::Log(std::string(T::kQualifiedTypeName) + " OnApplicationQuit");
        if (!_applicationQuit) {
            _applicationQuit = true;
            // The quit ends with its runtime: the next one keeps its globals across loads again.
            Engine::AtRuntimeShutdown([] { _applicationQuit = false; });
        }
    }

private:
    static inline Engine::Ref<T> _instance;
    static inline bool _applicationQuit = false;
};
