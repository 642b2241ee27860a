#pragma once
// Puts the tuning values set on a scene object into the process-wide table when it is created.
#include "engine/TypeRegistry.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/runtime/GameCustomSetting.h"

#include <vector>

namespace Utility {

class GameCustomSettingShower : public SingletonBehaviour<GameCustomSettingShower> {
    QV_COMPONENT(GameCustomSettingShower, SingletonBehaviour<GameCustomSettingShower>, "Utility.GameCustomSettingShower")

public:
    std::vector<GameCustomSetting::SettingInfo> settings;
    QV_FIELDS(settings)

    void Awake() override;
};

} // namespace Utility
