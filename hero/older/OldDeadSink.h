#pragma once
// The end of an older hero's death: the object goes after 2 s and, from 0.8 s on, sinks into the
// ground by 0.2 units a second of physics steps.
#include "engine/GameObject.h"

class OldDeadSink {
public:
    void OnDeadTime(Engine::GameObject* self);
    // Each physics step.
    void Step(Engine::Transform* self, float step);
    float deadDownTime() const { return _deadDownTime; }

private:
    float _deadDownTime = 86400.0f;
};
