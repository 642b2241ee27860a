#pragma once
// The authored skill: a named, illustrated bundle of buff templates, loaded by resource path.
#include "framework/run/GameScriptable.h"
#include "skill/buff/BuffTmplData.h"

#include <string>
#include <vector>

namespace Skill {

class SkillTemplate : public GameScriptable {
    QV_DATA_ASSET(SkillTemplate, GameScriptable, "Skill.SkillTemplate")

public:
    int groupId = 0;
    int groupLevel = 0;
    // The hero template the skill is made for; 0 for any hero.
    int playerTmplId = 0;
    std::string skillName;
    std::string skillDescription;
    int skillIcon = 0;
    bool deadClear = true;
    // Created in order when the skill is added to a hero.
    std::vector<BuffTmplData> buffs;
    // Written by the authoring tool; a skill instance carries its own.
    std::string skillPath;
    int playerSourceId = 0;

    QV_FIELDS(groupId, groupLevel, playerTmplId, skillName, skillDescription, skillIcon, deadClear, buffs,
        skillPath, playerSourceId)
};

} // namespace Skill
