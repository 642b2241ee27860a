#pragma once
// One dot of the top bar's row of stages: lit on the current stage, marked on a boss stage.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game {

class StageDot : public Engine::Component {
    QV_COMPONENT(StageDot, Engine::Component, "Game.StageDot")

public:
    Engine::Ref<Engine::Image> currentStage;
    Engine::Ref<Engine::Image> imgBoss;
    QV_FIELDS(currentStage, imgBoss)

    void Show(bool hasBoss, bool isCurrent);
};

} // namespace Game
