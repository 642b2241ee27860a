#pragma once
// The battle's diamond counter: the diamonds the player can spend in the run, refreshed twice a
// second of real time; diamond flies find it under the global view tag "StageDiamond" while the
// main scene's counter is away, and land through its own fly settings.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "screens/economy/currency/CurrencyFlyInfo.h"

namespace Game {

class StageDiamond : public Engine::Component {
    QV_COMPONENT(StageDiamond, Engine::Component, "Game.StageDiamond")

public:
    static constexpr const char* GlobalViewTag = "StageDiamond";
    static constexpr float RefreshInterval = 0.5f;

    Engine::Ref<Engine::Graphic> txtDiamond;
    CurrencyFlyInfo flyInfo;
    QV_FIELDS(txtDiamond, flyInfo)

    void OnEnable() override;
    void Update() override;

    // Bound to the counter: opens the diamond shop popup.
    void OnClickDiamond();

private:
    float _timeTick = 0.0f;
};

} // namespace Game
