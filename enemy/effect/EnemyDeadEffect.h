#pragma once
// One part of an enemy's death show, placed on its template; the brain plays each once.
#include "engine/Component.h"
#include "engine/GameObject.h"

class EnemyDeadEffect : public Engine::Component {
    QV_COMPONENT(EnemyDeadEffect, Engine::Component, "EnemyDeadEffect")

public:
    // Enemies this effect will create, counted into the room when the enemy dies; called once
    // per death, before PlayEffect.
    virtual int AnnounceAtDeath() { return 0; }
    virtual void PlayEffect(Engine::GameObject* enemy) = 0;
};
