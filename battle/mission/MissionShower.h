#pragma once
// Animator switches a shower trigger's entries set by event.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace Game {

class MissionShower : public Engine::Component {
    QV_COMPONENT(MissionShower, Engine::Component, "Game.MissionShower")
    QV_FIELDS(animaConfig)

public:
    enum ShowEvent { Evt_None = 0, Evt_Open = 1, Evt_Close = 2 };

    struct ShowAnimaConfig {
        // An animator bool parameter.
        std::string animaParamName;
        bool valueBool = false;
        int showEvent = Evt_None;
        QV_JSON(ShowAnimaConfig, animaParamName, valueBool, showEvent)
    };

    std::vector<ShowAnimaConfig> animaConfig;

    void InvokeEvent(int evt);
};

} // namespace Game
