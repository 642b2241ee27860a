#pragma once
// An effect record of the older hero templates, placed at its transform for a while.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

class ActionEffect {
    QV_TYPE_NAME("ActionEffect")

public:
    enum class EffectPosition : int { Pos_LocalSpace = 0, Pos_WorldSpace = 1 };

    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> playTransform;
    float playDuration = 1.0f;
    EffectPosition posSpace = EffectPosition::Pos_LocalSpace;
    QV_JSON(ActionEffect, prefab, playTransform, playDuration, posSpace)
};
