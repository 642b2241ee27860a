#pragma once
// A monster's attack component, found on its template or among the template's children. Only
// the drop list rolled at the enemy's death is here so far; the attack comes with the enemies.
#include "battle/drop/DropInfoArray.h"
#include "engine/Component.h"

class EnemyAttack : public Engine::Component {
    QV_COMPONENT(EnemyAttack, Engine::Component, "EnemyAttack")
    QV_FIELDS(drop)

public:
    Game::DropInfoArray drop;
};
