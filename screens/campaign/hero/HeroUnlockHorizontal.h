#pragma once
// A row of locked-hero tiles in the hero list; its height follows its first tile's offer.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/hero/HeroUnlockNode.h"

#include <vector>

namespace Game {

class HeroUnlockHorizontal : public Engine::Component {
    QV_COMPONENT(HeroUnlockHorizontal, Engine::Component, "Game.HeroUnlockHorizontal")
    QV_FIELDS(heroNodes)

public:
    std::vector<Engine::Ref<HeroUnlockNode>> heroNodes;

    void Awake() override;
    float GetHeight() const;

private:
    float _oriBoundHeight = 0.0f;
};

} // namespace Game
