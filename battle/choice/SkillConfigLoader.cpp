/*
 * Turns an offer file into the list of skills that can be offered now, and supplies the weighted
 * draw over that list. LoadConfig first gathers the group levels the roster holds, then parses the
 * file and filters entry by entry. Callers pass the result to TotalWeight for the range of a
 * random number and to WeightedWalk to turn that number into an index.
 */
#include "battle/choice/SkillConfigLoader.h"

#include "engine/Log.h"
#include "framework/config/ResLoader.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"

#include <map>

namespace Game {

bool SkillConfigLoader::LoadConfig(
    const std::string& configPath, std::vector<SkillRandomInfo>& randList, const CheckFunc& checkFunc)
{
    // Cleared before anything can fail, so a false return leaves an empty list. True does not
    // promise entries, since the filters may reject them all.
    randList.clear();
    PlayerManager* roster = PlayerManager::getInstance();
    // Highest level held per group; a group that is not in the map counts as level 0.
    std::map<int, int> heldLevel;
    if (roster != nullptr) {
        for (const auto& skill : roster->skills()) {
            if (skill != nullptr && skill->groupId() > 0) {
                int& level = heldLevel[skill->groupId()];
                level = std::max(level, skill->groupLevel());
            }
        }
    }
    const Engine::Json doc = Engine::ParseJson(ResLoader::LoadJsonTemplate(configPath));
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("skill config " + configPath + " unreadable");
        return false;
    }
    SkillRandomConfig config;
    try {
        config = doc.get<SkillRandomConfig>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("skill config " + configPath + " broken: " + e.what());
        return false;
    }
    std::vector<int> groupOrder;
    std::map<int, SkillRandomInfo> groupCandidate;
    for (SkillRandomInfo& entry : config.skills.value_or(std::vector<SkillRandomInfo>{})) {
        entry.skill = ResLoader::LoadSkill(entry.skillPath);
        if (entry.skill == nullptr) {
            Engine::Debug::LogError("skill " + entry.skillPath + " config not exist");
            continue;
        }
        const int hero = entry.skill->playerTmplId;
        if (hero > 0) {
            const auto* players = roster != nullptr ? &roster->GetPlayers() : nullptr;
            // Hero ids start at 1 while the vector starts at 0, so hero 3 is looked up at index 2.
            const bool inRoster = players != nullptr && hero <= static_cast<int>(players->size())
                && (*players)[static_cast<size_t>(hero - 1)] != nullptr;
            if (!inRoster) {
                Engine::Debug::Log("skill " + entry.skillPath + " player " + std::to_string(hero) + " not active");
                continue;
            }
        }
        if (checkFunc && !checkFunc(entry)) {
            continue;
        }
        const int group = entry.skill->groupId();
        if (group <= 0) {
            randList.push_back(entry);
            continue;
        }
        const auto held = heldLevel.find(group);
        const int level = held != heldLevel.end() ? held->second : 0;
        // With level 2 held only a level 3 entry passes; with nothing held only level 1 does.
        if (entry.skill->groupLevel() != level + 1) {
            Engine::Debug::Log("skill " + entry.skillPath + " group " + std::to_string(group) + " level "
                + std::to_string(entry.skill->groupLevel()) + " not match exist level " + std::to_string(level));
            continue;
        }
        // emplace keeps the first candidate, so later entries of the same group are dropped along
        // with their weight.
        if (groupCandidate.emplace(group, entry).second) {
            groupOrder.push_back(group);
        }
    }
    for (const int group : groupOrder) {
        randList.push_back(groupCandidate.at(group));
    }
    return true;
}

// Expects r from 1 to the total weight. With weights 5, 3, 2 and r = 7, the first entry leaves 2
// and the second covers it, giving index 1; r = 11 runs off the end and gives -1. An entry of
// weight 0 is not picked for such an r.
int SkillConfigLoader::WeightedWalk(const std::vector<SkillRandomInfo>& list, int r)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].weight >= r) {
            return static_cast<int>(i);
        }
        r -= list[i].weight;
    }
    return -1;
}

int SkillConfigLoader::TotalWeight(const std::vector<SkillRandomInfo>& list)
{
    int64_t total = 0;
    for (const SkillRandomInfo& entry : list) {
        total += entry.weight;
    }
    // Table weights are small; a sum past the int range saturates rather than wraps.
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

} // namespace Game
