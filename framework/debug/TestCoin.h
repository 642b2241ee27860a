#pragma once
// A coin-burst test: a box throws coins (copies of its template) around itself; each coin flies
// out on a random arc and reports when it has landed.
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <vector>

class TestCoin : public Engine::Component {
    QV_COMPONENT(TestCoin, Engine::Component, "TestCoin")

public:
    static constexpr float RandMinRadius = 1.8f;
    static constexpr float RandRadius = 4.0f;
    static constexpr float SpeedH = 5.0f;
    // Of a per-frame parabolic path that is never switched on.
    static constexpr float Gravity = 75.0f;

    bool isBox = false;
    int coinCount = 10;
    Engine::Ref<Engine::GameObject> prefab;
    bool needBounce = false;
    bool needRotate = false;
    QV_FIELDS(isBox, coinCount, prefab, needBounce, needRotate)

    bool DropComplete = false;

    // For a button: a new burst once every coin of the last one has landed.
    void ResetCoins();

    void Start() override;

    const std::vector<Engine::Ref<TestCoin>>& coins() const { return _coins; }

private:
    Engine::Routine _boxStart();
    void _createCoins();
    void _flyCoin();

    std::vector<Engine::Ref<TestCoin>> _coins;
    int _tweensLeft = 0;
};
