/*
 * Keeps named floats in one shared map, where a write adds or overwrites and a read marks the
 * entry.
 */
#include "framework/runtime/GameCustomSetting.h"

namespace Utility {

void GameCustomSetting::Set(const std::string& type, float value)
{
    SettingInfo& info = getInstance()->settingMap[type];
    // isActive is left alone, so rewriting a value keeps its read mark.
    info.setType = type;
    info.setValue = value;
}

float GameCustomSetting::Get(const std::string& type)
{
    auto& map = getInstance()->settingMap;
    const auto it = map.find(type);
    if (it == map.end()) {
        return 0.0f;
    }
    it->second.isActive = true;
    return it->second.setValue;
}

} // namespace Utility
