#pragma once
// An attack that shoots nothing: the hero gives itself buffs and plays an effect, at once or on
// the "DoAttack" animation event.
#include "engine/anim/Animator.h"
#include "framework/effect/GameShootEffect.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "skill/buff/BuffTmplData.h"

#include <memory>
#include <vector>

namespace Game {

class LogicPlayerAttackSkill : public LogicPlayerAttack::AttackAction {
    QV_COMPONENT(LogicPlayerAttackSkill, LogicPlayerAttack::AttackAction, "Game.LogicPlayerAttackSkill")

public:
    std::vector<Skill::BuffTmplData> skillBuffs;
    GameShootEffect shootEffects;
    bool isUseAnimaEvent = false;
    // The animator's "SkillId" during an animated attack.
    int actionSkillId = 1;
    QV_FIELDS(skillBuffs, shootEffects, isUseAnimaEvent, actionSkillId)

    Engine::Event<> onAttack;

    void Init() override;
    bool TryAttack(int attackWaitTime, Engine::Transform*& target) override;
    bool IsAttackOver() override { return !isUseAnimaEvent || !_isOnAction; }
    void OnAttackEvent(std::string_view evtName) override;

private:
    void _attackStep();

    Engine::Ref<Engine::Animator> _animator;
    bool _isOnAction = false;
    // The buffs outlive this object (the record goes on to the next stage): they keep these copies.
    std::vector<std::shared_ptr<const Skill::BuffTmplData>> _held;
};

} // namespace Game
