#pragma once
// Describes a visual effect: its template, how long an instance lives (unscaled time), whether
// instances come from the scene object pool, how many may be alive at once and how to scale
// them. Every component that embeds a descriptor counts its own instances. Callers never give
// instances back: each ends by its own timer.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "framework/effect/GameEffectSlots.h"

namespace Game {

class GameEffect {
public:
    Engine::Ref<Engine::GameObject> prefab;
    float playDuration = 1.0f;
    bool usePoolCache = true;
    // 0: no cap.
    int instanceAmountLimit = 0;
    // When both are above 0, an instance's scale is the template's times scale1 / scale2.
    float scale1 = 0.0f;
    float scale2 = 0.0f;
    QV_JSON(GameEffect, prefab, playDuration, usePoolCache, instanceAmountLimit, scale1, scale2)

    GameEffect();
    // A copy is a descriptor of its own: same settings, none of the original's instances.
    GameEffect(const GameEffect& other);
    GameEffect& operator=(const GameEffect& other);
    virtual ~GameEffect();

    int instanceCount() const { return _instanceCount; }

    // The placed, set-up instance, or null (no template, cap reached, pool exhausted).
    virtual Engine::GameObject* CreateEffect();

protected:
    virtual Engine::GameObject* _createEffect();
    virtual void _initEffect(Engine::GameObject* go);
    virtual void _autoReturnEffect(Engine::GameObject* go);
    // The creation of the placing descriptors: in world space a copy of the play transform's
    // world position and rotation, else a child of it at no offset.
    Engine::GameObject* _createPlaced(Engine::Transform* playTransform, bool worldSpace);
    // Set-up and end timer of an obtained instance; null when its set-up destroyed it.
    Engine::GameObject* _finishEffect(Engine::GameObject* go);

    bool _poolInited = false;
    int _instanceCount = 0;

private:
    static void _countDown(GameEffectSlots::Slot slot);
    void _copySettings(const GameEffect& other);

    GameEffectSlots::Slot _slot;
};

} // namespace Game
