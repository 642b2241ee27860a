/*
 * Keeps at most one pooled effect instance in step with a dot rule and its parameter. The poll
 * fetches an instance when the rule starts to hold and returns it when it stops. Disabling and
 * destroying go through the same _returnEffect, which clears both references, so a second call
 * returns nothing.
 */
#include "guide/dot/UIDotEffect.h"

#include "engine/Time.h"
#include "framework/pool/GameObjectPool.h"
#include "guide/dot/UIDot.h"

namespace Game {

QV_REGISTER_TYPE(UIDotEffect)

void UIDotEffect::SetDotParam(const MgrRedDot::DotParam& param)
{
    _dotParam = param;
    _updateTick = 0.0f;
}

void UIDotEffect::Awake() { _doUpdate(); }

void UIDotEffect::Update()
{
    _updateTick -= Engine::Time::deltaTime();
    if (_updateTick <= 0.0f) {
        _updateTick = UIDot::UpdateInterval;
        _doUpdate();
    }
}

void UIDotEffect::_doUpdate()
{
    const bool shown = MgrRedDot::IsDot(dotType, _dotParam);
    if (shown && _showEffect.get() == nullptr) {
        Engine::GameObject* effect = Utility::GameObjectPool::Fetch(dotEffectPrefab.get());
        // Nothing is recorded yet, so the next poll tries again.
        if (effect == nullptr) {
            return;
        }
        _showEffect.Reset(effect);
        _showEffectObj = effect;
        effect->transform()->SetParent(dotEffectNode.get(), false);
    } else if (!shown && _showEffect.get() != nullptr) {
        _returnEffect(false);
    }
}

void UIDotEffect::OnDisable()
{
    _returnEffect(false);
    // Shown again by the first poll after the next enable.
    _updateTick = 0.0f;
}

void UIDotEffect::OnDestroy() { _returnEffect(true); }

void UIDotEffect::_returnEffect(bool onDestroy)
{
    Engine::GameObject* effect = _showEffect.get();
    // Must be worked out before the Reset below, which would lose the stale state. The raw pointer
    // is used only in this case, when the reference can no longer give the object.
    const bool wentDownWithUs = effect == nullptr && _showEffect.IsStale() && gameObject()->IsDestroyed();
    Engine::GameObject* gone = _showEffectObj;
    _showEffect.Reset(nullptr);
    _showEffectObj = nullptr;
    if (effect != nullptr) {
        Utility::GameObjectPool::Return(effect, onDestroy);
    } else if (wentDownWithUs) {
        // Destroyed in this same teardown: its storage lasts until the end of the frame.
        Utility::GameObjectPool::Return(gone, true);
    }
}

} // namespace Game
