/*
 * Copies the listed settings into the shared table; a name listed twice keeps its later value.
 */
#include "framework/runtime/GameCustomSettingShower.h"

namespace Utility {

QV_REGISTER_TYPE(GameCustomSettingShower)

void GameCustomSettingShower::Awake()
{
    for (const GameCustomSetting::SettingInfo& info : settings) {
        GameCustomSetting::Set(info.setType, info.setValue);
    }
}

} // namespace Utility
