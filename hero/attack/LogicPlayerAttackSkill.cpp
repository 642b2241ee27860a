/*
 * Applies the configured buffs to the hero itself. Init makes shared copies of the templates;
 * TryAttack checks interval and MP and then runs _attackStep directly, or starts the animation and
 * leaves that step to the "DoAttack" event. _isOnAction is true only between an animated start and
 * "AttackEnd", and events outside that span are ignored.
 */
#include "hero/attack/LogicPlayerAttackSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/anim/Animator.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackSkill)

void LogicPlayerAttackSkill::Init()
{
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    _isOnAction = false;
    // Cleared so that a second Init does not give every buff twice.
    _held.clear();
    for (const Skill::BuffTmplData& data : skillBuffs) {
        _held.push_back(std::make_shared<const Skill::BuffTmplData>(data));
    }
}

bool LogicPlayerAttackSkill::TryAttack(int attackWaitTime, Engine::Transform*& target)
{
    target = nullptr;
    if (!CheckInterval(attackWaitTime) || !TrySpendMp()) {
        return false;
    }
    if (isUseAnimaEvent) {
        _isOnAction = true;
        if (Engine::Animator* anim = _animator.get()) {
            anim->SetInteger("SkillId", actionSkillId);
        }
        UpdateChangedAttackSpeed(EffectiveInterval());
    } else {
        _attackStep();
    }
    // In an animated attack this comes before the buffs are given, as _attackStep waits for
    // "DoAttack"; otherwise it comes after them.
    onAttack.Invoke();
    return true;
}

void LogicPlayerAttackSkill::_attackStep()
{
    // A hero without a buff container skips the buffs, but still plays the effect and counts the
    // attack.
    if (self != nullptr && self->info != nullptr && self->info->buffs != nullptr) {
        int given = 0;
        for (const auto& held : _held) {
            if (Skill::BuffOwner::BuffPtr bf = self->info->buffs->CreateBuff(*held, {}, nullptr)) {
                bf->HoldTmpl(held);
                ++given;
            }
        }
        Engine::LogLine line;
        line << "LogicPlayerAttackSkill hero " << self->info->tmplId << " gives itself " << given << " buffs";
        line.Log();
    }
    shootEffects.Play();
    OnAttacked(false);
}

void LogicPlayerAttackSkill::OnAttackEvent(std::string_view evtName)
{
    if (!_isOnAction) {
        return;
    }
    if (evtName == "DoAttack") {
        _attackStep();
    } else if (evtName == "AttackEnd") {
        _isOnAction = false;
        if (Engine::Animator* anim = _animator.get()) {
            anim->SetInteger("SkillId", 0);
        }
    }
}

} // namespace Game
