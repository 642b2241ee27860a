#pragma once
// Flies a touched pickup into the squad's move centre, speeding up, and removes it on arrival.
#include "battle/pickup/DropFlyInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class DropFlyToPlayer : public Engine::Component {
    QV_COMPONENT(DropFlyToPlayer, Engine::Component, "Game.DropFlyToPlayer")

public:
    static void DoFly(Engine::GameObject* obj, const DropFlyInfo& info);
    void DoFly(const DropFlyInfo& info);

    // The gather flight when the info has a speed, else removal at once.
    static void GatherOrRemove(Engine::GameObject* obj, const DropFlyInfo& info);

    void Update() override;

    bool isFlying() const { return _flying; }

private:
    DropFlyInfo _info;
    float _speedFactor = 0.0f;
    bool _flying = false;
};

} // namespace Game
