#pragma once
// The buff effects that take turns on a hero. For now it keeps the list; the turns come with the
// hero displays.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include <vector>

namespace Game {

class PlayerBuffEffectTurn : public Engine::Component {
    QV_COMPONENT(PlayerBuffEffectTurn, Engine::Component, "Game.PlayerBuffEffectTurn")

public:
    struct TurnInfo {
        Engine::Ref<Engine::GameObject> eftCase;
        float playDuration = 0.0f;
    };

    // Called by a buff that attaches an effect with a play time and a turn id.
    void AddBuffEffect(Engine::GameObject* eft, float playTime);

    const std::vector<TurnInfo>& eftList() const { return _eftList; }

private:
    std::vector<TurnInfo> _eftList;
};

} // namespace Game
