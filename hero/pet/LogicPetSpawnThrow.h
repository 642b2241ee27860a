#pragma once
// Throws a newly created pet along an arc onto a walkable point of the floor around where it was
// created (leaning toward the attack's target when there is one), and brings it to life when it
// lands. Every throw flies on its own, so pets thrown close together all land.
#include "framework/effect/GameEffect.h"
#include "hero/attack/LogicPlayerAttackPet.h"
#include "hero/pet/PetOwner.h"

#include <vector>

namespace Game {

class LogicPetSpawnThrow : public LogicPlayerAttackPet::PetSpawn {
    QV_COMPONENT(LogicPetSpawnThrow, LogicPlayerAttackPet::PetSpawn, "Game.LogicPetSpawnThrow")

public:
    float throwRadiusMax = 5.0f;
    float throwRadiusMin = 2.0f;
    // Added to every throw, turned by the throw's base rotation.
    Engine::Vector3 throwConstPower{0.0f};
    // Seconds of scaled time.
    float throwTime = 1.0f;
    std::vector<GameEffect> endEffects;
    std::vector<GameEffect> startEffects;
    QV_FIELDS(throwRadiusMax, throwRadiusMin, throwConstPower, throwTime, endEffects, startEffects)

    // One pet in the air.
    struct Flight {
        Engine::Ref<Engine::GameObject> pet;
        // The thrower: a pet whose thrower's hero object goes before it has landed is destroyed.
        PetOwner owner;
        Engine::Vector3 throwPosition{0.0f};
        Engine::Vector3 throwGroundPosition{0.0f};
        Engine::Vector3 targetPosition{0.0f};
        float throwGroundSpeed = 0.0f;
        float throwLength = 0.0f;
        float throwHeight = 0.0f;
        float throwTime1 = 0.0f;
        float timeTick = 0.0f;
        Engine::Vector3 lastPosition{0.0f};
    };

    void DoSpawn(Engine::GameObject* pet, Engine::Object* param) override;
    void Update() override;
    // Pets still in the air go with the thrower.
    void OnDestroy() override;

    const std::vector<Flight>& flights() const { return _flights; }
    float gForce() const { return _gForce; }

private:
    // True when the flight is over (landed, or its pet is gone).
    bool _step(Flight& f, float dt);
    void _land(Flight& f);
    void _drop(Flight& f);

    std::vector<Flight> _flights;
    float _gForce = 10.0f;
};

} // namespace Game
