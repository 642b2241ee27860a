/*
 * Forwards each question or start of a wait to LDCoolDownTimesMgr with the stored tag added, so
 * two handles built with the same tag see and block each other's waits, while handles with
 * different tags do not affect one another.
 */
#include "hero/bulleteffect/LDCoolDownTimeInstance.h"

#include "hero/bulleteffect/LDCoolDownTimesMgr.h"

#include <utility>

namespace Game {

LDCoolDownTimeInstance::LDCoolDownTimeInstance(std::string sysTag)
    : _sysTag(std::move(sysTag))
{
}

bool LDCoolDownTimeInstance::TryUpdateCoolDownTime(int playerId, int key, int coolDownTime) const
{
    return LDCoolDownTimesMgr::getInstance()->TryUpdateCoolDownTime(_sysTag, playerId, key, coolDownTime);
}

bool LDCoolDownTimeInstance::IsCoolDownTime(int playerId, int key) const
{
    return LDCoolDownTimesMgr::getInstance()->IsCoolDownTime(_sysTag, playerId, key);
}

void LDCoolDownTimeInstance::UpdateCoolDownTime(int playerId, int key, int coolDownTime) const
{
    LDCoolDownTimesMgr::getInstance()->UpdateCoolDownTime(_sysTag, playerId, key, coolDownTime);
}

} // namespace Game
