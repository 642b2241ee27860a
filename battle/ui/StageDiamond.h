#pragma once
// The battle's diamond counter: the diamonds the player can spend in the run, refreshed twice a
// second of real time; diamond flies find it under the global view tag "StageDiamond".
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class StageDiamond : public Engine::Component {
    QV_COMPONENT(StageDiamond, Engine::Component, "Game.StageDiamond")

public:
    static constexpr const char* GlobalViewTag = "StageDiamond";
    static constexpr float RefreshInterval = 0.5f;

    Engine::Ref<Engine::Graphic> txtDiamond;
    QV_FIELDS(txtDiamond)

    void OnEnable() override;
    void Update() override;

    // Bound to the counter: opens the diamond shop popup.
    void OnClickDiamond();

private:
    float _timeTick = 0.0f;
};

} // namespace Game
