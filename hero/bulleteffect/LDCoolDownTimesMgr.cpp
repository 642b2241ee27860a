/*
 * Records, per tag, hero and key, the logic time when a wait ends. Both updating methods reach a
 * hero's map through _heroMap, which adds the tag's table on first use, while the query searches
 * without adding. Ends that have passed stay stored and count as no wait.
 */
#include "hero/bulleteffect/LDCoolDownTimesMgr.h"

#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/MgrHero.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(LDCoolDownTimesMgr)

namespace {

int Now() { return GameLogicGlobal::getInstance()->timeCount; }

} // namespace

std::map<int, int>* LDCoolDownTimesMgr::_heroMap(std::string_view sysTag, int playerId)
{
    auto it = _coolDownTimesMap.find(sysTag);
    if (it == _coolDownTimesMap.end()) {
        CoolDownTimeInfo info;
        // The table gets its size once, at the tag's first use; the max keeps a negative value
        // from becoming a huge size_t.
        info.coolDownTimes.resize(static_cast<size_t>(std::max(0, MgrHero::getInstance()->heroIdMax())));
        it = _coolDownTimesMap.emplace(std::string(sysTag), std::move(info)).first;
    }
    auto& slots = it->second.coolDownTimes;
    if (playerId < 1 || static_cast<size_t>(playerId) > slots.size()) {
        Engine::Debug::LogError("LDCoolDownTimesMgr hero id " + std::to_string(playerId) + " has no slot");
        return nullptr;
    }
    return &slots[static_cast<size_t>(playerId) - 1];
}

bool LDCoolDownTimesMgr::TryUpdateCoolDownTime(std::string_view sysTag, int playerId, int key, int coolDownTime)
{
    std::map<int, int>* times = _heroMap(sysTag, playerId);
    if (times == nullptr) {
        return false;
    }
    const int now = Now();
    const auto found = times->find(key);
    // With a wait of 500 started at 1000, a try at 1499 is refused and leaves the end at 1500,
    // while one at 1500 passes and moves it to 2000.
    if (found != times->end() && now < found->second) {
        return false;
    }
    (*times)[key] = Utility::SaturatingAdd(now, coolDownTime);
    return true;
}

bool LDCoolDownTimesMgr::IsCoolDownTime(std::string_view sysTag, int playerId, int key) const
{
    const auto it = _coolDownTimesMap.find(sysTag);
    if (it == _coolDownTimesMap.end()) {
        return false;
    }
    const auto& slots = it->second.coolDownTimes;
    if (playerId < 1 || static_cast<size_t>(playerId) > slots.size()) {
        return false;
    }
    const std::map<int, int>& times = slots[static_cast<size_t>(playerId) - 1];
    const auto found = times.find(key);
    return found != times.end() && Now() < found->second;
}

void LDCoolDownTimesMgr::UpdateCoolDownTime(std::string_view sysTag, int playerId, int key, int coolDownTime)
{
    std::map<int, int>* times = _heroMap(sysTag, playerId);
    if (times == nullptr) {
        return;
    }
    const int end = Utility::SaturatingAdd(Now(), coolDownTime);
    // emplace doesn't touch an existing end, so the later one is kept: 1500 stays against 1300 and
    // gives way to 1600.
    const auto [found, added] = times->emplace(key, end);
    if (!added) {
        found->second = std::max(found->second, end);
    }
}

} // namespace Game
