#pragma once
// The lane of a charge: an outline and a filled quad that grow to full length over extendTime
// and stay until the marker goes back to the pool.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/fx/LineRenderer.h"

class EnemyRushWarn : public Engine::Component {
    QV_COMPONENT(EnemyRushWarn, Engine::Component, "EnemyRushWarn")
    QV_FIELDS(edgeWidth, extendTime)

public:
    enum class State : int { Invisible = 0, Extend = 1, Last = 2 };

    float edgeWidth = 0.1f;
    float extendTime = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Shows the lane and starts its growth; once per fetch.
    void Play(float maxLen, float halfWidth);

    State state() const { return _state; }
    float length() const { return _length; }

private:
    void _setLane(float fraction);

    float _halfWidth = 0.0f;
    float _maxLength = 0.0f;
    float _length = 0.0f;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<Engine::Transform> _quad;
    float _timeTick = 0.0f;
    State _state = State::Invisible;
};
