#pragma once
// A pooled effect shown on a hit, at most one live instance per template.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

class HurtEffect {
    QV_TYPE_NAME("HurtEffect")

public:
    enum class EffectPosition : int { Pos_LocalSpace = 0, Pos_WorldSpace = 1 };

    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> playTransform;
    float playDuration = 1.0f;
    EffectPosition posSpace = EffectPosition::Pos_LocalSpace;
    int instanceCount = 0;

    QV_JSON(HurtEffect, prefab, playTransform, playDuration, posSpace)
};
