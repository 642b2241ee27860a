/*
 * Draws one skill, grants it and shows it, all in OnTriggered. DoClose later only releases the
 * screen and passes the mission step on, so nothing about the reward depends on it. _isShow links
 * the two: set on opening, it lets one close through.
 */
#include "battle/choice/SkillCollect.h"

#include "battle/choice/SkillSelect.h"
#include "battle/ui/GuideSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/skill/Skill.h"

#include <vector>

namespace Game {

QV_REGISTER_TYPE(SkillCollect)
QV_REGISTER_METHODS(SkillCollect, DoClose)

void SkillCollect::OnTriggered()
{
    SkillSelect::LockScreen(ViewName);
    _isShow = true;
    std::vector<SkillConfigLoader::SkillRandomInfo> list;
    SkillConfigLoader::LoadConfig(skillRandomConfigPath, list);
    if (!list.empty()) {
        // The active generator as it stands: this screen keeps no seed of its own.
        const int r = GameLogicGlobal::getInstance()->activeRand()->Range(1, SkillConfigLoader::TotalWeight(list));
        const int at = SkillConfigLoader::WeightedWalk(list, r);
        if (at >= 0) {
            skillResult = list[static_cast<size_t>(at)];
            skillPlayerId = skillResult->skill->playerTmplId;
            Engine::Debug::Log("rand result playerId " + std::to_string(skillPlayerId));
            if (SkillSelectNode* card = skillComp.get()) {
                card->ShowSkill(skillResult->skill, nullptr, 0.0f);
            }
            SkillSelect::DoSkillSelect(skillResult->skill);
        }
    }
    // A team-wide skill names the squad in the title; the hero's picture stays as it is.
    if (skillResult && skillPlayerId <= 0) {
        SkillSelect::ShowHeroOrSquad(skillPlayerId, {title}, nullptr);
    }
    if (skillPlayerId > 0) {
        SkillSelect::ShowHero(skillPlayerId, {title}, heroRawImage.get());
        if (showEffect) {
            showEffect->Play();
        }
        if (skillResult) {
            GuideSkill::ShowIfPresent(skillResult->skill);
        }
    }
}

void SkillCollect::DoClose()
{
    // A second close does nothing, which keeps one unlock for each lock.
    if (!_isShow) {
        return;
    }
    SkillSelect::UnlockScreen(ViewName);
    _isShow = false;
    // The base trigger step waits until the screen is closed; OnTriggered above does not call it.
    MissionObject::OnTriggered();
    if (!isCanMultUse) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
