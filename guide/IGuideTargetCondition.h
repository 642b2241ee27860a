#pragma once
// A component next to a guide target that tells whether the target suits a guide (the hero
// list's rows: the guide's hero, a hero wearing equipment).
#include "guide/GuideTarget.h"

namespace Game {

class IGuideTargetCondition {
public:
    virtual ~IGuideTargetCondition() = default;
    virtual bool CheckCondition(const GuideTarget::ActiveCondition& cond) = 0;
};

} // namespace Game
