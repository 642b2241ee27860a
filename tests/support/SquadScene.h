#pragma once
// A battle scene in code on the demo content: the logic clock fed by the physics step, a main
// camera, and the squad spawned from a roster of demo heroes. Objects made before Build (a
// gauge, a display) are found by the squad's start-up as in a loaded scene.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"

#include <memory>
#include <vector>

class PlayerController;

namespace Game {
class PlayerCtrl;
} // namespace Game

namespace TestSupport {

class SquadScene : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Spawns heroes 1..count with that health and runs the first frame.
    void Build(int count, int maxHp = 100);
    Game::PlayerCtrl& Hero(int index) const;
    // Every hero hands out this target (null: none) on each attack tick.
    void SetTarget(Engine::Transform* target);
    // One finger down, dragged and lifted.
    void TapStick();
    // A live copy of a template written as JSON (the template is kept for the test).
    Engine::GameObject* FromJson(const Engine::Json& doc, Engine::Transform* parent = nullptr);

    PlayerController* squad = nullptr;
    Engine::GameObject* camera = nullptr;
    Engine::GameObject* target = nullptr;

private:
    std::vector<std::unique_ptr<Engine::GameObject>> _templates;
};

} // namespace TestSupport
