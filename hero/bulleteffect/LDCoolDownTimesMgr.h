#pragma once
// Per-hero cool-downs on the logic clock, kept in separate books by a system tag, so that one
// damage source asks "may this hero be hit again under this key" and starts the wait in the same
// call. Lives with the battle scene.
#include "framework/core/SingletonBehaviourScene.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class LDCoolDownTimesMgr : public Utility::SingletonBehaviourScene<LDCoolDownTimesMgr> {
    QV_COMPONENT(LDCoolDownTimesMgr, Utility::SingletonBehaviourScene<LDCoolDownTimesMgr>, "Game.LDCoolDownTimesMgr")

public:
    class CoolDownTimeInfo {
    public:
        // Slot = hero template id - 1; each slot maps a key to its end (logic ms, exclusive).
        std::vector<std::map<int, int>> coolDownTimes;
    };

    // True, and a cool-down of coolDownTime ms starts now, when none runs for (tag, hero, key).
    bool TryUpdateCoolDownTime(std::string_view sysTag, int playerId, int key, int coolDownTime);
    // Makes nothing; false for a tag, hero or key never used.
    bool IsCoolDownTime(std::string_view sysTag, int playerId, int key) const;
    // The cool-down ends no earlier than now + coolDownTime.
    void UpdateCoolDownTime(std::string_view sysTag, int playerId, int key, int coolDownTime);

private:
    // The hero's book under the tag, made when missing; null for an id without a slot.
    std::map<int, int>* _heroMap(std::string_view sysTag, int playerId);

    std::map<std::string, CoolDownTimeInfo, std::less<>> _coolDownTimesMap;
};

} // namespace Game
