/*
 * Counts the appearances in flight in _summonRef and ends the skill when that count falls back to
 * zero. OnAttackBegan opens a summoning, OnAttackTime starts an appearance and hands it a
 * completion callback, and OnAttackEnd closes the summoning, so that later callbacks only lower
 * the count. Awake walks the summon templates beforehand and quits the game if they form a loop.
 */
#include "enemy/boss/EnemyBossSkillSummon.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/core/QvMain.h"
#include "framework/runtime/GameTransform.h"

#include <algorithm>
#include <vector>

QV_REGISTER_TYPE(EnemyBossSkillSummon)
QV_REGISTER_TYPE(EnemyBossSkillSummon::EnemySummonAppear)

Engine::GameObject* EnemyBossSkillSummon::EnemySummonInfo::DoSummon(const Engine::Transform* summonPos) const
{
    if (!prefab || summonPos == nullptr) {
        return nullptr;
    }
    Engine::GameObject* enemy = Engine::Instantiate(prefab.get(), summonPos->position(), summonPos->rotation());
    if (EnemyController* registry = EnemyController::getInstance()) {
        registry->OnEnemyAppear(enemy, bossHpTmplId);
    }
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "EnemyBossSkillSummon summon " << enemy->name();
        line.Log();
    }
    return enemy;
}

namespace {

// The template a chain of summons comes back to, or null: such a boss summons for ever.
const Engine::GameObject* FindSummonCycle(const Engine::GameObject* tmpl, std::vector<const Engine::GameObject*>& chain)
{
    if (tmpl == nullptr) {
        return nullptr;
    }
    if (std::find(chain.begin(), chain.end(), tmpl) != chain.end()) {
        return tmpl;
    }
    chain.push_back(tmpl);
    std::vector<EnemyBossSkillSummon*> summons;
    tmpl->GetComponentsInChildren(summons, true);
    for (const EnemyBossSkillSummon* summon : summons) {
        if (const Engine::GameObject* cycle = FindSummonCycle(summon->summonInfo.prefab.get(), chain)) {
            return cycle;
        }
    }
    // The chain holds only the path being walked, so a template reached by two separate branches
    // is no cycle, while one reached again from itself is.
    chain.pop_back();
    return nullptr;
}

} // namespace

void EnemyBossSkillSummon::Awake()
{
    _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>());
    std::vector<const Engine::GameObject*> chain;
    // The walk starts at the summoned template, not at this boss, and still finds a loop through
    // it: if A summons B and B summons A, the path is B, A, B and B is returned.
    if (const Engine::GameObject* cycle = FindSummonCycle(summonInfo.prefab.get(), chain)) {
        QV::QvMain::QuitGame("EnemyBossSkillSummon " + gameObject()->name() + " summons come back to " + cycle->name());
    }
}

void EnemyBossSkillSummon::OnAttackBegan()
{
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
    _summonTimeTick = 0;
    _onSummoning = true;
}

void EnemyBossSkillSummon::OnAttackTime()
{
    Engine::GameObject* target = _attackTarget.get();
    EnemySummonAppear* appear = summonAppear.get();
    if (target == nullptr || appear == nullptr) {
        return;
    }
    // Counted only once target and appearance are known, so an event without them uses up no
    // summon. With summonTimes at 2, the third event does nothing.
    if (summonTimes >= 1) {
        if (_summonTimeTick >= summonTimes) {
            return;
        }
        ++_summonTimeTick;
    }
    const Engine::Transform* from = muzzle ? muzzle.get() : transform();
    Engine::Vector3 p = from->position();
    Engine::Vector3 v = Engine::Math::Rotate(from->rotation(), Engine::Math::kForward);
    Game::GameTransform appearTrans(target->transform());
    if (EnemyBossSkillBullet::BulletCaculate* adjust = posCaculate.get()) {
        adjust->DoCaculate(p, v, target->transform(), appearTrans.position);
    }
    // Raised before DoAppear, since a callback run inside that call must find its own appearance
    // counted. OnAttackBegan does not reset it, because callbacks from an earlier use still lower
    // it.
    ++_summonRef;
    const Engine::Ref<EnemyBossSkillSummon> self(this);
    appear->DoAppear(summonInfo, appearTrans, p, v, [self] {
        EnemyBossSkillSummon* skill = self.get();
        if (skill == nullptr) {
            return;
        }
        --skill->_summonRef;
        if (skill->_summonRef == 0 && skill->_onSummoning) {
            if (EnemyAttackSkill* brain = skill->_enemyAttackSkill.get()) {
                brain->OnAttackEnd(false);
            }
        }
    });
}

bool EnemyBossSkillSummon::OnAttackEnd(bool force)
{
    (void)force;
    _onSummoning = false;
    return true;
}
