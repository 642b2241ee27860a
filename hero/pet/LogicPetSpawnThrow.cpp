/*
 * Throws a newly spawned pet to a nearby landing spot and starts it there. DoSpawn picks the spot,
 * works out the flight and adds it to _flights; Update moves the flights on through _step, which
 * ends one with _land or, when the owner is gone, with _drop. The pet is handed to its owner only
 * on landing, so until then this component looks after it, and destroys it if the component itself
 * goes first.
 */
#include "hero/pet/LogicPetSpawnThrow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "enemy/registry/EnemyController.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/pet/PetCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Game {

QV_REGISTER_TYPE(LogicPetSpawnThrow)

using Engine::Vector3;
namespace M = Engine::Math;

namespace {
constexpr int kLandingTries = 5;
constexpr float kPi = 3.14159265358979f;
} // namespace

void LogicPetSpawnThrow::DoSpawn(Engine::GameObject* pet, Engine::Object* param)
{
    if (pet == nullptr) {
        return;
    }
    Flight f;
    f.pet = pet;
    f.owner = PetOwner(self);
    f.throwPosition = pet->transform()->position();
    for (GameEffect& effect : startEffects) {
        if (Engine::GameObject* go = effect.CreateEffect()) {
            go->transform()->SetParent(pet->transform(), false);
        }
    }
    f.throwGroundPosition = Vector3(f.throwPosition.x, 0.0f, f.throwPosition.z);
    f.lastPosition = f.throwPosition;

    Engine::Quaternion base = transform()->rotation();
    if (const auto* aim = dynamic_cast<const Engine::Transform*>(param); aim != nullptr && !aim->IsDestroyed()) {
        // With a target to aim at, the constant push is turned towards it; otherwise it follows
        // this object's own rotation.
        base = M::LookRotation(aim->position() - f.throwGroundPosition);
    }
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    const EnemyController* registry = EnemyController::getInstance();
    float flight = 0.0f;
    bool found = false;
    for (int i = 0; i < kLandingTries && !found; ++i) {
        const int a = rand.Range(0, 1000);
        const int b = rand.Range(0, 1000);
        // b scales between the two radii: with 2 and 6, b = 250 gives 3. Likewise a = 250 gives a
        // quarter turn below, as 500 stands for half a turn.
        f.throwLength = throwRadiusMin + (throwRadiusMax - throwRadiusMin) * static_cast<float>(b) / 1000.0f;
        const float angle = static_cast<float>(a) * kPi / 500.0f;
        Vector3 o = M::Normalize(Vector3(std::cos(angle), 0.0f, std::sin(angle))) * f.throwLength +
            M::Rotate(base, throwConstPower);
        const float len = M::Magnitude(o);
        if (len > throwRadiusMax || len < throwRadiusMin) {
            // The constant push can carry the spot out of the ring, so it is pulled back onto its
            // edge: with a maximum of 6, an offset of 7 becomes 6.
            o = M::Normalize(o) * std::clamp(len, throwRadiusMin, throwRadiusMax);
        }
        f.targetPosition = f.throwGroundPosition + o;
        float groundY = 0.0f;
        if (registry != nullptr && registry->IsPositionWalkable(f.targetPosition, 0.0f, groundY)) {
            found = true;
            flight = f.throwLength;
        }
    }
    // Also the case when there is no enemy registry, since no spot counts as walkable then. A
    // throwLength of 0 makes the first _step land the pet.
    if (!found) {
        // Nowhere to land: the pet drops straight down.
        f.throwLength = 0.0f;
        f.targetPosition = f.throwGroundPosition;
    }
    const float T = throwTime;
    // With this speed a flight lasts throwTime whatever the distance: length 4 over 0.5 s gives 8,
    // and after 0.25 s _step is at 8 * 0.25 / 4, half way.
    f.throwGroundSpeed = T > 0.0f ? flight / T : 0.0f;
    const float y0 = f.throwPosition.y;
    f.throwTime1 = T > 0.0f ? (T * T * 0.5f - y0 / _gForce) / T : 0.0f;
    f.throwHeight = y0 + _gForce * f.throwTime1 * f.throwTime1;
    _flights.push_back(f);
}

void LogicPetSpawnThrow::_land(Flight& f)
{
    Engine::GameObject* pet = f.pet.get();
    Engine::Transform* tf = pet->transform();
    tf->SetPosition(f.targetPosition);
    tf->SetRotation(M::LookRotation(f.targetPosition - f.throwGroundPosition));
    for (GameEffect& effect : endEffects) {
        if (Engine::GameObject* go = effect.CreateEffect()) {
            go->transform()->SetPositionAndRotation(tf->position(), tf->rotation());
        }
    }
    if (PetCtrl* ctrl = pet->GetComponent<PetCtrl>(); ctrl != nullptr && f.owner.Get() != nullptr) {
        ctrl->Initialize(f.owner.Get());
    }
    if (Engine::Debug::IsHeard()) {
        char at[64];
        std::snprintf(at, sizeof at, " lands at (%.2f, %.2f)", static_cast<double>(f.targetPosition.x),
            static_cast<double>(f.targetPosition.z));
        Engine::Debug::Log("LogicPetSpawnThrow " + pet->name() + at);
    }
}

void LogicPetSpawnThrow::_drop(Flight& f)
{
    if (Engine::GameObject* pet = f.pet.get()) {
        if (Engine::Debug::IsHeard()) {
            Engine::Debug::Log("LogicPetSpawnThrow " + pet->name() + " lost its thrower");
        }
        Engine::Destroy(pet);
    }
    f.pet = nullptr;
}

// Returns true when the flight is over and its entry can be erased.
bool LogicPetSpawnThrow::_step(Flight& f, float dt)
{
    Engine::GameObject* pet = f.pet.get();
    if (pet == nullptr) {
        return true;
    }
    // Nobody would bring the pet to life: it would hang in the air or lie on the floor for good.
    if (f.owner.Get() == nullptr) {
        _drop(f);
        return true;
    }
    f.timeTick += dt;
    // A throwLength of 0 ends here, which keeps the division below from dividing by zero.
    if (f.throwLength <= f.timeTick * f.throwGroundSpeed) {
        _land(f);
        return true;
    }
    const Vector3 floor = M::Lerp(f.throwGroundPosition, f.targetPosition, f.timeTick * f.throwGroundSpeed / f.throwLength);
    const float t = f.timeTick - f.throwTime1;
    const Vector3 at(floor.x, f.throwHeight - 0.5f * _gForce * t * t, floor.z);
    Engine::Transform* tf = pet->transform();
    tf->SetPosition(at);
    tf->SetRotation(M::LookRotation(f.lastPosition - at, M::kDown) * M::LookRotation(M::kDown));
    f.lastPosition = at;
    return false;
}

// Update will not run again, so pets still in the air are destroyed rather than left hanging.
void LogicPetSpawnThrow::OnDestroy()
{
    for (Flight& f : _flights) {
        _drop(f);
    }
    _flights.clear();
}

void LogicPetSpawnThrow::Update()
{
    if (_flights.empty()) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // A landing may start another throw (through the pet's own set-up): step by index.
    for (size_t i = 0; i < _flights.size();) {
        if (_step(_flights[i], dt)) {
            // The next flight moves into slot i, so i stays; advancing would skip that flight for
            // a frame.
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

} // namespace Game
