#pragma once
// The engine's frame loop and object store.
// One frame: physics steps (0..n from accumulated scaled time; none while the time scale is 0)
// -> Update -> routines and asynchronous sequences resume -> after-update hooks (animation,
// tweens) -> LateUpdate -> OnGUI -> end of frame (end-of-frame waits, one-shot late callbacks in
// registration order, due delayed destroys, then deferred teardown).
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

enum class HookPhase { FrameStart, FixedStep, AfterUpdate, EndOfFrame };

class Runtime {
public:
    struct Settings {
        std::filesystem::path assetsPath = "assets";
        std::filesystem::path persistentDataPath = "save";
        // Frames an asynchronous scene load takes to reach 0.9.
        int sceneLoadFrames = 3;
    };

    static void Initialize(const Settings& settings);
    static const Settings& settings();
    static bool IsInitialized();

    static void Frame(double unscaledDeltaSeconds);
    static void RunFrames(int count, double frameSeconds = 1.0 / 60.0);
    // Runs frames until the unscaled clock has moved on by at least `seconds`.
    static void RunSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    static void SendApplicationPause(bool paused);
    // OnApplicationQuit to every component active when it is called, once each, in creation order.
    static void SendApplicationQuit();
    // Destroys every object and ends every routine (host exit, test teardown).
    static void Shutdown();

    static int AddHook(HookPhase phase, std::function<void()> hook);
    static void RemoveHook(int id);
    // Runs once at the end of the current frame, in registration order.
    static void CallAtEndOfFrame(std::function<void()> callback);

    // Every live component in creation order (null entries skipped).
    template <class F>
    static void ForEachComponent(F&& f);
    static const std::vector<Component*>& components();

    // Object store, for the free functions below and the engine's own modules.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
        const Vector3* position, const Quaternion* rotation);
    // Runs f; a throw is logged as an error with its message and ends only f.
    template <class F>
    static void RunGuarded(const char* what, F&& f);
    // Logs the exception being handled (inside a catch block).
    static void LogCaughtException(const char* what);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class Serializer;
    friend class Scene;
    friend void MarkPersistent(GameObject* object);
    static void RegisterComponent(Component* c);
    // Puts the component in, or takes it out of, the dispatch lists its state calls for.
    static void SyncDispatch(Component* c);
    static void Unlist(Component* c);
    static void NotifyAttached(Component* c);
    static void RefreshActive(GameObject* object);
    static void RefreshActiveMany(std::span<GameObject* const> objects);
    static void DestroyNow(Object* object);
    static void RunStarts();
    static void CompactDispatch();
    static void Teardown();
    static void AdoptRoot(std::unique_ptr<GameObject> root, int scene);
    static std::unique_ptr<GameObject> DetachFromOwner(GameObject* object);
};

template <class F>
void Runtime::RunGuarded(const char* what, F&& f)
{
    try {
        f();
    } catch (...) {
        LogCaughtException(what);
    }
}

template <class F>
void Runtime::ForEachComponent(F&& f)
{
    const auto& all = components();
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = all[i]) {
            f(c);
        }
    }
}

// Free functions for game code.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
GameObject* Instantiate(
    const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent);

// The copy's component matching the original component.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays,
    const Vector3* position, const Quaternion* rotation);
template <class T>
T* Instantiate(const T* original)
    requires std::is_base_of_v<Component, T>
{
    return dynamic_cast<T*>(InstantiateComponent(original, nullptr, false, nullptr, nullptr));
}
template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false)
    requires std::is_base_of_v<Component, T>
{
    return dynamic_cast<T*>(InstantiateComponent(original, parent, worldPositionStays, nullptr, nullptr));
}
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr)
    requires std::is_base_of_v<Component, T>
{
    return dynamic_cast<T*>(InstantiateComponent(original, parent, true, &position, &rotation));
}

// The object reads as absent at once; with a delay, after that many scaled seconds.
void Destroy(Object* object, float delaySeconds = 0.0f);

// The first component of type T on an active object of the loaded scenes (persistent ones
// included), in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    // Most components are not a T: the remembered answer for their class comes first.
    for (Component* c : Runtime::components()) {
        T* t = c != nullptr ? Detail::CastComponent<T>(c) : nullptr;
        if (t != nullptr && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> out;
    for (Component* c : Runtime::components()) {
        T* t = c != nullptr ? Detail::CastComponent<T>(c) : nullptr;
        if (t != nullptr && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy())) {
            out.push_back(t);
        }
    }
    return out;
}

// Every active scene object of the loaded scenes, persistent ones included, roots first in
// scene order and then depth first.
std::vector<GameObject*> AllActiveObjects();

} // namespace Engine
