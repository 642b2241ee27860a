#pragma once
// Named float tuning values for the whole process ("HitEffectLimitTime").
#include "engine/Json.h"
#include "framework/core/Singleton.h"

#include <map>
#include <string>

namespace Utility {

class GameCustomSetting : public Singleton<GameCustomSetting> {
public:
    struct SettingInfo {
        std::string setType;
        float setValue = 0.0f;
        // Set once the value has been read.
        bool isActive = false;
        QV_JSON(SettingInfo, setType, setValue, isActive)
    };

    static void Set(const std::string& type, float value);
    // 0 for an unknown name.
    static float Get(const std::string& type);

    std::map<std::string, SettingInfo, std::less<>> settingMap;

private:
    friend class Singleton<GameCustomSetting>;
    GameCustomSetting() = default;
};

} // namespace Utility
