#include "enemy/boss/EnemyAttackSkill.h"

QV_REGISTER_TYPE(EnemyAttackSkill)

void EnemyAttackSkill::Awake()
{
    buffOwner = std::make_shared<Skill::BuffOwner>();
    buffOwner->gameObject = gameObject();
    bfSpEffect = std::make_unique<Skill::BuffSpEffect>(gameObject());
}
