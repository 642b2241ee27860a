#pragma once
// A dot drawn as an effect instance from the object pool, asked with a parameter (a hero or an
// equipment piece of the row that carries it). It never acknowledges. The instance goes back to
// the pool when the rule stops holding and when the widget is disabled or destroyed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "guide/dot/MgrRedDot.h"

namespace Game {

class UIDotEffect : public Engine::Component {
    QV_COMPONENT(UIDotEffect, Engine::Component, "Game.UIDotEffect")
    QV_FIELDS(dotType, dotEffectPrefab, dotEffectNode)

public:
    MgrRedDot::DotType dotType = MgrRedDot::Tp_Survivors;
    Engine::Ref<Engine::GameObject> dotEffectPrefab;
    Engine::Ref<Engine::RectTransform> dotEffectNode;

    // Re-checks on the next frame.
    void SetDotParam(const MgrRedDot::DotParam& param);

    const MgrRedDot::DotParam& dotParam() const { return _dotParam; }
    Engine::GameObject* showEffect() const { return _showEffect.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void _doUpdate();
    void _returnEffect(bool onDestroy);

    MgrRedDot::DotParam _dotParam;
    float _updateTick = 0.0f;
    Engine::Ref<Engine::GameObject> _showEffect;
    // The same instance while it is shown: a widget destroyed with its effect still under it
    // takes the effect down too, and the pool must still hear of it.
    Engine::GameObject* _showEffectObj = nullptr;
};

} // namespace Game
