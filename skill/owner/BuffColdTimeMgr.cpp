/*
 * Looks up when a key's cool-down ends and compares that with the current logic time.
 */
#include "skill/owner/BuffColdTimeMgr.h"

#include "framework/run/GameLogicGlobal.h"

namespace Skill {

bool BuffColdTimeMgr::IsColdTime(int key) const
{
    const auto it = _coldTimeMap.find(key);
    // Strictly less: a cool-down ending at 5300 is already over at 5300.
    return it != _coldTimeMap.end() && Game::GameLogicGlobal::getInstance()->timeCount < it->second;
}

int BuffColdTimeMgr::GetColdTime(int key) const
{
    const auto it = _coldTimeMap.find(key);
    return it == _coldTimeMap.end() ? 0 : it->second;
}

} // namespace Skill
