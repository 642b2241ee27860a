/*
 * Once the warning is over, creates the trap and fixes its end in logic time, then turns the boss
 * towards its target until that time is reached. FixedUpdate then asks the brain to end the skill,
 * and OnAttackEnd destroys the trap, whether forced or not.
 */
#include "enemy/boss/EnemyBossSkillTrap.h"

#include "battle/trap/TrapCommon.h"
#include "enemy/anim/EnemyAnimator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyBossSkillTrap)

void EnemyBossSkillTrap::OnAttackWarnEnd()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
    // With logic time 5000 and a duration of 3000, the end falls on the first fixed step at 8000
    // or later. The saturating sum keeps a huge duration from wrapping round to a past time.
    _attackEndTime = Utility::SaturatingAdd(Game::GameLogicGlobal::getInstance()->timeCount, attackDuration);
    rotateOnAttack.DoReset();
    if (!trapPrefab || brain == nullptr) {
        return;
    }
    Engine::GameObject* trap = Engine::Instantiate(trapPrefab.get(), muzzle ? muzzle.get() : transform(), false);
    _trapInst = Engine::Ref<Engine::GameObject>(trap);
    Game::TrapCommon* common = trap->GetComponentInChildren<Game::TrapCommon>(true);
    if (common == nullptr) {
        Engine::Debug::LogError("EnemyBossSkillTrap: the trap template " + trapPrefab->name() + " has no Game.TrapCommon");
    } else {
        // Truncated, and kept inside an int however large the boss's buffs make it.
        const double extra = std::clamp(static_cast<double>(brain->damage()) + externalDamage, -2147483648.0, 2147483647.0);
        // The boss's damage is copied once here, so a buff gained later does not change a trap
        // already placed.
        common->externalDamagedamage = static_cast<int>(extra);
        common->externalDamageStyle = 4;
    }
    attackEffects.Play();
}

void EnemyBossSkillTrap::FixedUpdate()
{
    _warnStep();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_trapInst || brain == nullptr) {
        return;
    }
    if (Game::GameLogicGlobal::getInstance()->timeCount >= _attackEndTime) {
        brain->OnAttackEnd(false);
        return;
    }
    if (Engine::GameObject* target = _attackTarget.get()) {
        rotateOnAttack.DoUpdate(Engine::Time::fixedDeltaTime(), target, brain->rootObj());
    }
}

bool EnemyBossSkillTrap::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    if (Engine::GameObject* trap = _trapInst.get()) {
        Engine::Destroy(trap);
    }
    _trapInst = {};
    return true;
}
