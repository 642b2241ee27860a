#pragma once
// Releases the coins of one drop one by one on the logic clock, as many as the drop table says.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class DropCoinGrp : public Engine::Component {
    QV_COMPONENT(DropCoinGrp, Engine::Component, "Game.DropCoinGrp")
    QV_FIELDS(dropCoinPrefab, dropInterval)

public:
    Engine::Ref<Engine::GameObject> dropCoinPrefab;
    // Logic milliseconds.
    int dropInterval = 100;

    void Awake() override;

    int coinCount() const { return _coinCount; }

private:
    bool _onDrop();

    int _coinAmount = 0;
    int _coinCount = 0;
};

} // namespace Game
