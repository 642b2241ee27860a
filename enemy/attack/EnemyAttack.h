#pragma once
// A monster's attack component (brain), found on its template or among the template's children.
// So far: the drop list rolled at the enemy's death, the enemy's record, and its buff owner with
// the special-effect channels the buffs act through; the attack comes with the enemies.
#include "battle/drop/DropInfoArray.h"
#include "engine/Component.h"
#include "enemy/registry/EnemyInfo.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

#include <memory>

class EnemyAttack : public Engine::Component {
    QV_COMPONENT(EnemyAttack, Engine::Component, "EnemyAttack")
    QV_FIELDS(drop, info)

public:
    Game::DropInfoArray drop;
    EnemyInfo info;
    // Made with the brain; the channel components of the object register in bfSpEffect.
    std::shared_ptr<Skill::BuffOwner> buffOwner;
    std::unique_ptr<Skill::BuffSpEffect> bfSpEffect;

    void Awake() override;
};
