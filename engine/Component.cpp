/*
 * Keeps a component's enabled flag, its OnEnable and OnDisable calls and its routines in step with
 * its object's state. SetEnabled stores the flag first, then updates dispatch and runs the
 * callback only for an awoken component on an active object. Routines are handed to the scheduler
 * with the component as their owner.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

const TypeInfo& Component::StaticType()
{
    static TypeInfo info = [] {
        TypeInfo t;
        t.qualifiedName = "Engine.Component";
        t.simpleName = "Component";
        t.base = &Object::StaticType();
        return t;
    }();
    return info;
}

Component::~Component()
{
    // Dispatch lists hold raw pointers, so a listed component must leave them before its memory
    // goes.
    if (_listed != 0) {
        Runtime::Unlist(this);
    }
}

const std::string& Component::name() const
{
    static const std::string empty;
    return _gameObject ? _gameObject->name() : empty;
}

bool Component::isActiveAndEnabled() const
{
    return _enabled && !IsDestroyed() && _gameObject != nullptr && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (!CanBeDisabled() || _enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (IsDestroyed() || _gameObject == nullptr || !_gameObject->activeInHierarchy() || !_awoken) {
        return;
    }
    if (enabled && !_enableNotified) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable, nested inside it.
        _enableNotified = true;
        Runtime::SyncDispatch(this);
        Runtime::RunGuarded("OnEnable", [this] { OnEnable(); });
    } else if (!enabled && _enableNotified) {
        _enableNotified = false;
        Runtime::SyncDispatch(this);
        Runtime::RunGuarded("OnDisable", [this] { OnDisable(); });
    }
}

Coroutine Component::StartCoroutine(Routine routine)
{
    if (IsDestroyed() || _gameObject == nullptr || !_gameObject->activeInHierarchy()) {
        Debug::LogError("A routine cannot start on the inactive object '" +
            (_gameObject ? _gameObject->name() : std::string()) + "'");
        // An empty handle: the routine is dropped, not kept for a later activation.
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine coroutine) { RoutineScheduler::Stop(coroutine); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

} // namespace Engine
