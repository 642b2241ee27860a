#pragma once
// The buff effects that take turns on a hero: each is shown for its own play time, then the next,
// round and round for as long as they exist.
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

    // Called by a buff that attaches an effect with a play time and a turn id; hidden until its turn.
    void AddBuffEffect(Engine::GameObject* eft, float playTime);

    void Update() override;

    const std::vector<TurnInfo>& eftList() const { return _eftList; }
    size_t playIndex() const { return _playIndex; }

private:
    std::vector<TurnInfo> _eftList;
    size_t _playIndex = 0;
    float _playTimeTick = 0.0f;
};

} // namespace Game
