#pragma once
// Reads a skill offer list and keeps the entries that can be offered now: the skill loads, its
// hero is in the battle roster, the caller's filter accepts it, and a grouped skill is the next
// level of what the squad holds. Also the weighted walk every offer draws with.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Skill {
class Skill;
}

namespace Game {

class SkillConfigLoader {
    QV_TYPE_NAME("Game.SkillConfigLoader")

public:
    struct SkillRandomInfo {
        QV_TYPE_NAME("Game.SkillConfigLoader.SkillRandomInfo")
        int goodLevel = 0;
        int weight = 0;
        std::string skillPath;
        // Filled by the loader, never read from the file.
        std::shared_ptr<Skill::Skill> skill;

        QV_JSON(SkillRandomInfo, goodLevel, weight, skillPath)
    };

    struct SkillRandomConfig {
        QV_TYPE_NAME("Game.SkillConfigLoader.SkillRandomConfig")
        std::optional<std::vector<SkillRandomInfo>> skills;

        QV_JSON(SkillRandomConfig, skills)
    };

    using CheckFunc = std::function<bool(const SkillRandomInfo&)>;

    // Ungrouped entries in file order, then one candidate per group in the order the groups got
    // one. An unreadable list yields nothing.
    static bool LoadConfig(const std::string& configPath, std::vector<SkillRandomInfo>& randList,
        const CheckFunc& checkFunc = nullptr);

    // The first entry whose weight covers r, taking each weight off r on the way; -1 for none.
    static int WeightedWalk(const std::vector<SkillRandomInfo>& list, int r);
    static int TotalWeight(const std::vector<SkillRandomInfo>& list);
};

} // namespace Game
