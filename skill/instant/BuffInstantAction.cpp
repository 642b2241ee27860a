/*
 * Picks an action by the template's type and finishes it within the call. Health changes depend on
 * what the owner's object carries: the hero components are tried first and end the search, then
 * the enemy brains. Creations go through the static rule of BuffCreateSub, so they draw the chance
 * but use no cool-down, and the stack codes pass the template on to the owner's stack manager.
 */
#include "skill/instant/BuffInstantAction.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "hero/squad/PlayerController.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/bomb/BombEffect.h"
#include "hero/older/player/PlayerLogic.h"
#include "skill/buff/BuffEffectPool.h"
#include "skill/buff/TruncInt.h"
#include "skill/creator/BuffCreateSub.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"
#include "skill/stack/BuffStackMgr.h"

namespace Skill {

void BuffInstantAction::Run(BuffOwner& owner, const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef,
    BuffOwner* fromOwner, const std::shared_ptr<const BuffTmpl>& held)
{
    switch (tmpl.type()) {
    case BuffTmpl::Type_Health:
        _health(owner, tmpl);
        break;
    case BuffTmpl::Type_CreateBuffToTeamAll:
        BuffCreateSub::IterPlayerTeamAll(
            [&](BuffOwner& hero) { BuffCreateSub::CreateSubToTarget(owner, tmpl, hero, aliveRef, held); }, &owner,
            owner);
        break;
    case BuffTmpl::Type_CreateBuffToSelf:
        BuffCreateSub::CreateSubToTarget(owner, tmpl, owner, aliveRef, held);
        break;
    case BuffTmpl::Type_EmptyBuffEffect:
        _emptyEffect(owner, tmpl);
        break;
    case BuffTmpl::Type_StackBuff:
        // A stack code without sub-templates has nothing to give and is ignored.
        if (tmpl.GetSubTmpl() != nullptr) {
            owner._getBuffStackMgr().StackBuff(TruncInt(tmpl.param), TruncInt(tmpl.value), tmpl, fromOwner, held);
        }
        break;
    case BuffTmpl::Type_StackFullBuff:
        if (tmpl.GetSubTmpl() != nullptr) {
            owner._getBuffStackMgr().SetStackFullBuff(TruncInt(tmpl.param), tmpl, held);
        }
        break;
    default:
        break;
    }
}

// A positive number heals and a negative one hurts. The damage calls take a positive amount, so
// the sign is turned before each of them. The value is a flat amount, and the param is a share of
// maximum health in parts of ten thousand.
void BuffInstantAction::_health(BuffOwner& owner, const BuffTmpl& tmpl)
{
    Engine::GameObject* obj = owner.gameObject.get();
    if (obj == nullptr) {
        return;
    }
    // This branch goes by the flat value alone and returns before the share is looked at.
    if (obj->GetComponent<Player::PlayerLogic>() != nullptr) {
        if (tmpl.value > 0.0f) {
            PlayerController::OnPlayerRecover(obj, tmpl.value);
        } else {
            PlayerController::OnPlayerDamage(obj, -tmpl.value, 0, 0);
        }
        return;
    }
    // A controller without player info does not count as a hero here, and the object goes on to
    // the enemy lookup.
    if (const Game::PlayerCtrl* ctrl = obj->GetComponent<Game::PlayerCtrl>(); ctrl != nullptr && ctrl->logic.info) {
        if (tmpl.value > 0.0f) {
            PlayerController::OnPlayerRecover(obj, tmpl.value);
        } else if (tmpl.value < 0.0f) {
            PlayerController::OnPlayerDamage(obj, -tmpl.value, 0, 0);
        }
        const float maxHp = static_cast<float>(ctrl->logic.info->GetMaxHp());
        // Applied in addition to the flat amount. With a maximum of 200, a param of 1500 heals
        // 1500 * 200 / 10000 = 30, and -1500 deals 30 damage.
        if (tmpl.param > 0.0f) {
            PlayerController::OnPlayerRecover(obj, tmpl.param * maxHp / 10000.0f);
        } else if (tmpl.param < 0.0f) {
            PlayerController::OnPlayerDamage(obj, tmpl.param * (-maxHp) / 10000.0f, 0, 0);
        }
        return;
    }
    // Positive numbers do nothing to enemies; each brain found takes its share.
    const auto hurt = [&](float maxHealth) {
        if (tmpl.value < 0.0f) {
            EnemyController::OnEnemyDamage(obj, -tmpl.value, 0, 0, nullptr);
        }
        // The share is taken from maximum health, so the flat hit before it does not change its
        // size. With a maximum of 800 and a param of -250 it is 800 * -250 / -10000 = 20.
        if (tmpl.param < 0.0f) {
            EnemyController::OnEnemyDamage(obj, maxHealth * tmpl.param / -10000.0f, 0, 0, nullptr);
        }
    };
    if (const EnemyAttack* brain = obj->GetComponentInChildren<EnemyAttack>()) {
        hurt(brain->info.maxHealth);
    }
    if (const EnemyAttackSkill* boss = obj->GetComponentInChildren<EnemyAttackSkill>()) {
        hurt(boss->info.maxHealth);
    }
}

void BuffInstantAction::_emptyEffect(BuffOwner& owner, const BuffTmpl& tmpl)
{
    Engine::GameObject* parent = owner.gameObject.get();
    // The effect list is optional, and an owner without an object has nothing to attach effects
    // to.
    if (parent == nullptr || !tmpl.effects) {
        return;
    }
    for (const BuffTmpl::BuffEffect& eft : *tmpl.effects) {
        Engine::GameObject* obj = BuffEffectPool::FetchOn(eft, parent);
        // One effect that cannot be fetched does not stop the others.
        if (obj == nullptr) {
            continue;
        }
        if (auto* bomb = obj->GetComponent<Game::BombEffect>()) {
            bomb->DoBomb();
        }
        // Without a play time the effect stays on the owner's object and goes with it.
        if (eft.playDuration > 0.0f) {
            BuffEffectPool::ReturnAfter(obj, eft.playDuration);
        }
    }
}

} // namespace Skill
