#pragma once
// The popover over the level bar: level, experience and the level at which the next feature opens.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class GameLevelHint : public Engine::Component {
    QV_COMPONENT(GameLevelHint, Engine::Component, "Game.GameLevelHint")
    QV_FIELDS(txtLevel, txtExp, nodeDesc, txtDesc)

public:
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Graphic> txtExp;
    Engine::Ref<Engine::GameObject> nodeDesc;
    Engine::Ref<Engine::Graphic> txtDesc;

    void Awake() override;
};

} // namespace Game
