#pragma once
// Components: behaviour attached to a scene object, with the engine's life cycle:
// Awake and OnEnable inside AddComponent, Instantiate and scene loads; Start once before the
// first frame update; Update, FixedUpdate, LateUpdate, OnGUI while active and enabled;
// OnDisable and OnDestroy; application pause and quit to every active component.
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override { return StaticType(); }
    static constexpr std::string_view kQualifiedTypeName = "Engine.Component";

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const { return _transform; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Whether the object's name is shown by name(); components share their object's name.
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Lifecycle, overridden by game components.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    bool started() const { return _started; }

    // False for components that can never be switched off (the transform).
    virtual bool CanBeDisabled() const { return true; }

    ~Component() override;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Serializer;
    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr; // its object's, kept here for the many reads per frame
    bool _enabled = true;
    bool _awoken = false;
    bool _enableNotified = false; // OnEnable ran and OnDisable has not
    bool _started = false;
    uint8_t _listed = 0; // the dispatch lists holding it
    size_t _dispatchIndex = 0;
    uint64_t _creationOrder = 0; // 0 until registered (templates never are)
};

} // namespace Engine
