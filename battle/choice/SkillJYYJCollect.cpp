/*
 * Sells one skill that was put into the static showSkill beforehand. OnTriggered copies it into
 * skillResult, shows it and hands the active generator to the price; when the price reports
 * success, _doTaken grants the skill and closes the screen.
 */
#include "battle/choice/SkillJYYJCollect.h"

#include "battle/choice/SkillSelect.h"
#include "battle/ui/GuideSkill.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(SkillJYYJCollect)
QV_REGISTER_METHODS(SkillJYYJCollect, DoClose)

void SkillJYYJCollect::OnTriggered()
{
    SkillSelect::LockScreen(ViewName);
    _isShow = true;
    // The copy keeps this opening's skill even if showSkill is set again while the screen is up.
    skillResult = showSkill;
    if (skillResult && skillResult->skill != nullptr) {
        const std::shared_ptr<Skill::Skill>& skill = skillResult->skill;
        SkillSelect::ShowHeroOrSquad(skill->playerTmplId, titles, heroRawImage.get(), true);
        if (SkillSelectNode* card = skillComp.get()) {
            card->ShowSkill(skill, nullptr, 0.0f);
        }
        if (showEffect) {
            showEffect->Play();
        }
    }
    if (StageRandCost* cost = randCost.get()) {
        // The price's callback may outlive the screen, so it holds a Ref and checks it.
        const Engine::Ref<SkillJYYJCollect> self(this);
        cost->DoShow(*GameLogicGlobal::getInstance()->activeRand(), [self] {
            if (SkillJYYJCollect* screen = self.get()) {
                screen->_doTaken();
            }
        });
    }
}

void SkillJYYJCollect::_doTaken()
{
    // A success that arrives after closing grants nothing, as DoClose has cleared _isShow.
    if (!_isShow || !skillResult || skillResult->skill == nullptr) {
        return;
    }
    SkillSelect::DoSkillSelect(skillResult->skill);
    GuideSkill::ShowIfPresent(skillResult->skill);
    // The offer is spent: a later opening without a new gene object must not sell it again.
    showSkill.reset();
    DoClose();
}

void SkillJYYJCollect::DoClose()
{
    if (!_isShow) {
        return;
    }
    SkillSelect::UnlockScreen(ViewName);
    _isShow = false;
    MissionObject::OnTriggered();
}

} // namespace Game
