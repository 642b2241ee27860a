/*
 * Reaches the battle unit behind a buff owner by way of the owner's game object, and gets from a
 * hero object back to its buff owner. Every lookup gives null as soon as a link on the way is
 * absent, so a caller has one pointer to test. The enemy lookups feed the _spEffectOf pair,
 * through which ForEachSpEffect finds the channel sets to visit.
 */
#include "skill/owner/BuffUnit.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/buff/PlayerBuffs.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

Game::PlayerInfo* BuffUnit::PlayerInfoOf(const BuffOwner& owner)
{
    const Engine::GameObject* obj = owner.gameObject.get();
    const Game::PlayerCtrl* ctrl = obj != nullptr ? obj->GetComponent<Game::PlayerCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
}

BuffOwner* BuffUnit::HeroOwnerOf(const Engine::GameObject* obj)
{
    const Game::PlayerCtrl* ctrl = obj != nullptr ? obj->GetComponent<Game::PlayerCtrl>() : nullptr;
    // The record is tested too because the return below reads through it; PlayerInfoOf merely
    // hands it out.
    if (ctrl == nullptr || ctrl->logic.info == nullptr) {
        return nullptr;
    }
    return ctrl->logic.info->buffs.get();
}

EnemyAttack* BuffUnit::EnemyAttackOf(const BuffOwner& owner)
{
    const Engine::GameObject* obj = owner.gameObject.get();
    return obj != nullptr ? obj->GetComponentInChildren<EnemyAttack>() : nullptr;
}

EnemyAttackSkill* BuffUnit::EnemyAttackSkillOf(const BuffOwner& owner)
{
    const Engine::GameObject* obj = owner.gameObject.get();
    return obj != nullptr ? obj->GetComponentInChildren<EnemyAttackSkill>() : nullptr;
}

BuffSpEffect* BuffUnit::_spEffectOf(EnemyAttack* brain) { return brain != nullptr ? brain->bfSpEffect.get() : nullptr; }

BuffSpEffect* BuffUnit::_spEffectOf(EnemyAttackSkill* brain) { return brain != nullptr ? brain->bfSpEffect.get() : nullptr; }

} // namespace Skill
