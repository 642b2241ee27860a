#pragma once
// One use of a skill template, bound to the hero that brought it. Identified across saves by its
// skill path "{0}@{1}": the template's resource path and the source hero id.
#include "skill/skill/SkillTemplate.h"

#include <string>

namespace Skill {

class Skill {
public:
    explicit Skill(const SkillTemplate& tmpl) : _tmpl(&tmpl) {}

    // The hero template the skill is bound to; 0 for none.
    int playerTmplId = 0;
    std::string skillPath;
    // The hero template id of the hero that brought it; 0 for none.
    int playerSourceId = 0;

    const SkillTemplate& tmpl() const { return *_tmpl; }
    // The same template brought by two heroes forms two groups.
    int groupId() const;
    int groupLevel() const { return _tmpl->groupLevel; }
    const std::string& skillName() const { return _tmpl->skillName; }
    const std::string& skillDescription() const { return _tmpl->skillDescription; }
    int skillIcon() const { return _tmpl->skillIcon; }
    bool deadClear() const { return _tmpl->deadClear; }
    const std::vector<BuffTmplData>& buffs() const { return _tmpl->buffs; }

    // Unique in the process, from 1, fixed at the first call.
    int GetInstanceID();

private:
    // Owned by the resource store, which keeps loaded assets for the process.
    const SkillTemplate* _tmpl;
    static inline int _instSeqId = 0;
    int _instId = 0;
};

} // namespace Skill
