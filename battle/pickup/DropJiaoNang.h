#pragma once
// A skill capsule: touching it gives the squad the skills of its list for a while; of each skill
// group only the highest level listed.
#include "battle/pickup/DropBehaviour.h"
#include "battle/pickup/DropFlyInfo.h"

#include <string>

namespace Game {

class DropJiaoNang : public DropBehaviour {
    QV_COMPONENT(DropJiaoNang, DropBehaviour, "Game.DropJiaoNang")
    QV_FIELDS(skillRandomConfigPath, skillLastTime, skillName, skillDesc, skillGuideShowSpeed, flyInfo)

public:
    std::string skillRandomConfigPath;
    // Logic milliseconds.
    int skillLastTime = 0;
    std::string skillName;
    std::string skillDesc;
    float skillGuideShowSpeed = 1.0f;
    DropFlyInfo flyInfo;

protected:
    void OnTouch() override;
};

} // namespace Game
