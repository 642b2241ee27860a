#pragma once
// A jittering lightning line between two fuse result nodes; it stops once its ends come close.
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/fx/LineRenderer.h"

class FuseLighting : public Engine::Component {
    QV_COMPONENT(FuseLighting, Engine::Component, "FuseLighting")
    QV_FIELDS(offset)

public:
    // Jitter amplitude.
    float offset = 0.5f;

    void Play(Engine::Transform* start, Engine::Transform* end, float halfWidth);
    void Stop();

    void Awake() override;
    void Update() override;

    bool isPlay() const { return _isPlay; }

private:
    Engine::Ref<Engine::LineRenderer> _line;
    Engine::Ref<Engine::Transform> _start;
    Engine::Ref<Engine::Transform> _end;
    float _halfWidth = 0.0f;
    bool _isPlay = false;
};
