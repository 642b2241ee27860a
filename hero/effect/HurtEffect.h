#pragma once
// An effect spawned on a damaging hit of a hero or an enemy, at a transform or under it, and
// destroyed after its play time.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"

namespace Game {

class HurtEffect {
public:
    enum class PosSpace : int { Pos_LocalSpace = 0, Pos_WorldSpace = 1 };

    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> playTransform;
    // Seconds.
    float playDuration = 1.0f;
    int instanceCount = 0;
    PosSpace posSpace = PosSpace::Pos_LocalSpace;
    QV_JSON(HurtEffect, prefab, playTransform, playDuration, instanceCount, posSpace)

    // Nothing without a template or a transform to play at.
    void Play() const;
};

} // namespace Game
