#pragma once
// One reaction of an enemy to a hit, placed on its template; the brain calls each on every hit.
#include "engine/Component.h"
#include "engine/GameObject.h"

class EnemyHurtEffect : public Engine::Component {
    QV_COMPONENT(EnemyHurtEffect, Engine::Component, "EnemyHurtEffect")

public:
    virtual void OnHurt(Engine::GameObject* enemy) = 0;
};
