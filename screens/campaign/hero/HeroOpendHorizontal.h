#pragma once
// A row of owned-hero tiles in the hero list.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/hero/HeroOpendNode.h"

#include <vector>

namespace Game {

class HeroOpendHorizontal : public Engine::Component {
    QV_COMPONENT(HeroOpendHorizontal, Engine::Component, "Game.HeroOpendHorizontal")
    QV_FIELDS(heroNodes)

public:
    // Left to right.
    std::vector<Engine::Ref<HeroOpendNode>> heroNodes;

    void Awake() override;
    // The first tile's height plus the row's margin around it.
    float GetHeight() const;

private:
    float _oriBoundHeight = 0.0f;
};

} // namespace Game
