/*
 * Loads a skill list from its config on touch and lends the skills to the squad through
 * PlayerManager, with one shared end time. Skills with a group are first reduced to one per group,
 * then the banner is shown and the capsule gathered.
 */
#include "battle/pickup/DropJiaoNang.h"

#include "battle/choice/SkillConfigLoader.h"
#include "battle/pickup/DropFlyToPlayer.h"
#include "battle/ui/GuideSkill.h"
#include "engine/Log.h"
#include "framework/config/ResLoader.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"

#include <map>
#include <vector>

namespace Game {

QV_REGISTER_TYPE(DropJiaoNang)

void DropJiaoNang::OnTouch()
{
    PlayerManager& roster = *PlayerManager::getInstance();
    const Engine::Json doc = Engine::ParseJson(ResLoader::LoadJsonTemplate(skillRandomConfigPath));
    SkillConfigLoader::SkillRandomConfig config;
    // An unreadable or mismatched document leaves config empty: no skills are added, but the end
    // time, banner and gathering still follow.
    try {
        if (!doc.is_discarded()) {
            config = doc.get<SkillConfigLoader::SkillRandomConfig>();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError("skill config " + skillRandomConfigPath + " broken: " + e.what());
    }
    std::vector<int> groupOrder;
    std::map<int, std::shared_ptr<Skill::Skill>> groupKept;
    for (const SkillConfigLoader::SkillRandomInfo& entry :
        config.skills.value_or(std::vector<SkillConfigLoader::SkillRandomInfo>{})) {
        std::shared_ptr<Skill::Skill> skill = ResLoader::LoadSkill(entry.skillPath);
        if (skill == nullptr) {
            Engine::Debug::LogError("skill " + entry.skillPath + " config not exist");
            continue;
        }
        const int group = skill->groupId();
        if (group <= 0) {
            // Skills without a group skip the comparison, so they are added before the grouped
            // ones.
            roster.AddTempSkill(skill);
            continue;
        }
        const auto it = groupKept.find(group);
        if (it == groupKept.end()) {
            groupOrder.push_back(group);
            groupKept.emplace(group, std::move(skill));
        } else if (skill->groupLevel() > it->second->groupLevel()) {
            // Levels 1, 4 and 2 in one group leave the level 4 skill; on a tie the earlier entry
            // stays.
            it->second = std::move(skill);
        }
    }
    // Follows the order in which groups first appeared; walking the map would sort them by group
    // number.
    for (const int group : groupOrder) {
        roster.AddTempSkill(groupKept.at(group));
    }
    roster.SetTempSkillEndTime(skillLastTime);
    if (GuideSkill* banner = GuideSkill::getInstance()) {
        banner->DoGuideSkill(skillName, skillDesc, skillGuideShowSpeed);
    }
    DropFlyToPlayer::GatherOrRemove(gameObject(), flyInfo);
}

} // namespace Game
