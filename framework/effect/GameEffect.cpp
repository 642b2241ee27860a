/*
 * Creates an effect instance in a fixed order: take it from the pool or copy the template, count
 * it, place it if asked, set it up, then start the timer that ends it. The count rises in
 * _createEffect and falls in the timer's callback, or in _finishEffect when set-up destroyed the
 * instance. Callbacks find the descriptor through its slot, so an instance may outlive it.
 */
#include "framework/effect/GameEffect.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/bomb/BombEffect.h"

namespace Game {

GameEffect::GameEffect()
    : _slot(GameEffectSlots::Acquire(this))
{
}

GameEffect::GameEffect(const GameEffect& other)
    : _slot(GameEffectSlots::Acquire(this))
{
    _copySettings(other);
}

GameEffect& GameEffect::operator=(const GameEffect& other)
{
    if (this != &other) {
        _copySettings(other);
    }
    return *this;
}

GameEffect::~GameEffect() { GameEffectSlots::Release(_slot); }

void GameEffect::_copySettings(const GameEffect& other)
{
    // The slot and the instance count are left out: an assigned-to descriptor keeps counting the
    // instances it already made.
    prefab = other.prefab;
    playDuration = other.playDuration;
    usePoolCache = other.usePoolCache;
    instanceAmountLimit = other.instanceAmountLimit;
    scale1 = other.scale1;
    scale2 = other.scale2;
}

Engine::GameObject* GameEffect::_createEffect()
{
    // With a limit of 3 and three instances alive this gives null until one of them ends.
    if (instanceAmountLimit > 0 && _instanceCount >= instanceAmountLimit) {
        return nullptr;
    }
    Engine::GameObject* go = nullptr;
    if (usePoolCache) {
        go = Utility::GameObjectPool::Fetch(prefab.get());
    } else if (const Engine::GameObject* tmpl = prefab.get()) {
        go = Engine::Instantiate(tmpl);
    }
    if (go == nullptr) {
        return nullptr;
    }
    ++_instanceCount;
    // With scale1 3 and scale2 2, a template scale of 1 becomes 1.5. Requiring both above 0 also
    // keeps the division from meeting a zero.
    if (scale1 > 0.0f && scale2 > 0.0f) {
        // From the template's scale, so a reused instance never compounds it.
        go->transform()->SetLocalScale(prefab->transform()->localScale() * scale1 / scale2);
    }
    return go;
}

void GameEffect::_initEffect(Engine::GameObject* go)
{
    if (auto* bomb = go->GetComponent<BombEffect>()) {
        bomb->DoBomb();
    }
}

void GameEffect::_countDown(GameEffectSlots::Slot slot)
{
    // A released slot resolves to null, so a late callback touches nothing, and the count cannot
    // drop below zero.
    if (GameEffect* self = GameEffectSlots::Resolve(slot); self != nullptr && self->_instanceCount > 0) {
        --self->_instanceCount;
    }
}

void GameEffect::_autoReturnEffect(Engine::GameObject* go)
{
    // The callbacks hold a slot and the instance (whose own component calls them, so it is still
    // there), small enough to be stored without allocating.
    const GameEffectSlots::Slot slot = _slot;
    if (usePoolCache) {
        Utility::GameUnscaledCallback::DelayCallback(go, playDuration, [slot, go](bool destroyed) {
            _countDown(slot);
            Utility::GameObjectPool::Return(go, destroyed);
        });
    } else {
        Utility::GameUnscaledCallback::DelayCallback(go, playDuration, [slot, go](bool destroyed) {
            _countDown(slot);
            if (!destroyed) {
                Engine::Destroy(go);
            }
        });
    }
}

Engine::GameObject* GameEffect::_finishEffect(Engine::GameObject* go)
{
    _initEffect(go);
    // No timer has been started yet, so an instance lost during set-up must be counted down and
    // reported to the pool here.
    if (!Engine::IsAlive(go)) {
        _countDown(_slot);
        if (usePoolCache) {
            Utility::GameObjectPool::Return(go, true);
        }
        return nullptr;
    }
    _autoReturnEffect(go);
    return go;
}

Engine::GameObject* GameEffect::CreateEffect()
{
    Engine::GameObject* go = _createEffect();
    return go == nullptr ? nullptr : _finishEffect(go);
}

Engine::GameObject* GameEffect::_createPlaced(Engine::Transform* playTransform, bool worldSpace)
{
    Engine::GameObject* go = _createEffect();
    if (go == nullptr) {
        return nullptr;
    }
    Engine::Transform* t = go->transform();
    // The instance still goes through _finishEffect, so it gets its timer and is counted down like
    // the others.
    if (playTransform == nullptr) {
        Engine::Debug::LogWarning("GameEffect without play transform: " + go->name());
    } else if (worldSpace) {
        t->SetPositionAndRotation(playTransform->position(), playTransform->rotation());
    } else {
        t->SetParent(playTransform, false);
        // A pooled instance may carry an offset from an earlier use, so position and rotation are
        // reset under the new parent.
        t->SetLocalPosition(Engine::Vector3(0.0f));
        t->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return _finishEffect(go);
}

} // namespace Game
