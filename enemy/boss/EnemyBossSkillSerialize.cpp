/*
 * Passes the brain's calls on to one inner skill at a time, held in _usingSkill and picked by
 * _attackSkillIndex. _beginInner hands it the brain and target before starting it, and OnAttackEnd
 * moves on to the next: with three skills, accepted unforced ends return false, false, true. An
 * empty slot leaves _usingSkill null, so the next end steps past it.
 */
#include "enemy/boss/EnemyBossSkillSerialize.h"

#include "enemy/anim/EnemyAnimator.h"
#include "engine/GameObject.h"
#include "framework/runtime/GameCustomEvent.h"

QV_REGISTER_TYPE(EnemyBossSkillSerialize)

void EnemyBossSkillSerialize::Awake() { _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>()); }

void EnemyBossSkillSerialize::_beginInner()
{
    _usingSkill = {};
    if (_attackSkillIndex < 0 || _attackSkillIndex >= static_cast<int>(attackSkills.size())) {
        return;
    }
    EnemyBossSkillBase* inner = attackSkills[static_cast<size_t>(_attackSkillIndex)].get();
    if (inner == nullptr) {
        return;
    }
    _usingSkill = Engine::Ref<EnemyBossSkillBase>(inner);
    inner->Initialize(_enemyAttackSkill.get(), _attackTarget.get());
    inner->OnAttackBegan();
}

void EnemyBossSkillSerialize::OnAttackBegan()
{
    _attackSkillIndex = 0;
    _beginInner();
}

void EnemyBossSkillSerialize::OnAttackTime()
{
    if (EnemyBossSkillBase* inner = _usingSkill.get()) {
        inner->OnAttackTime();
    }
}

bool EnemyBossSkillSerialize::OnAttackEnd(bool force)
{
    if (EnemyBossSkillBase* inner = _usingSkill.get()) {
        // An inner skill that refuses an unforced end stays in use; a forced end overrules it and
        // starts nothing further.
        if (!inner->OnAttackEnd(force) && !force) {
            return false;
        }
        _usingSkill = {};
    }
    if (force) {
        return true;
    }
    ++_attackSkillIndex;
    if (_attackSkillIndex >= static_cast<int>(attackSkills.size())) {
        return true;
    }
    // The next inner skill's "AttackEnd" must count again.
    if (EnemyAnimator* animator = _animator.get()) {
        Utility::GameCustomEvent::GetGameCustomEvent(animator->gameObject())->ResetDuplicate();
    }
    _beginInner();
    return false;
}
