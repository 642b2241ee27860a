/*
 * On button release, gathers the living enemies in the sphere, then pushes and damages them one by
 * one. Push and damage come from the same value, which falls off linearly with distance.
 */
#include "hero/older/PlayerBomb.h"

#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <span>

QV_REGISTER_TYPE(PlayerBomb)

void PlayerBomb::Update()
{
    if (!Engine::Input::GetButtonUp("Fire1")) {
        return;
    }
    EnemyController* controller = _controller.get();
    if (controller == nullptr) {
        if (!_loggedNoController) {
            _loggedNoController = true;
            Engine::Debug::LogWarning("PlayerBomb " + gameObject()->name() + " has no enemy controller: the bomb does nothing");
        }
        return;
    }
    _bomb(*controller);
}

void PlayerBomb::_bomb(EnemyController& controller)
{
    const Engine::Vector3 at = transform()->position();
    // Takes in at most 64 colliders, the size of the buffer.
    const int n = Engine::Physics::OverlapSphereNonAlloc(at, 10.0f, std::span(_hits), mask);
    // Taken first: a hit may kill an enemy and change what the buffer's colliders are.
    std::array<Engine::Ref<Engine::GameObject>, 64> enemies{};
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Engine::Collider* hit = _hits[static_cast<size_t>(i)];
        // Colliders with no rigidbody attached are passed over, as are enemies already dead.
        if (hit->attachedRigidbody() != nullptr && !controller.IsEnemyDead(hit->gameObject())) {
            enemies[static_cast<size_t>(count++)] = hit->gameObject();
        }
    }
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* enemy = enemies[static_cast<size_t>(i)].get();
        // An earlier hit in this loop may have removed this enemy.
        if (enemy == nullptr) {
            continue;
        }
        const Engine::Vector3 pos = enemy->transform()->position();
        const Engine::Vector3 offset = pos - at;
        // At distance 4 this gives (10 - 4) / 10 * 40 = 24 damage and a shift of 24 / 40 = 0.6
        // units. A collider can touch the sphere while its object stands beyond 10 units, hence
        // the floor at 0.
        const float push = std::max(0.0f, (10.0f - Engine::Math::Magnitude(offset)) / 10.0f * 40.0f);
        const Engine::Vector3 point = pos + Engine::Math::Normalize(offset) * push / 40.0f;
        float groundY = 0.0f;
        // An enemy whose new spot is not walkable stays put but is still hurt.
        if (controller.IsPositionWalkable(point, 0.0f, groundY)) {
            enemy->transform()->SetPosition(Engine::Vector3(point.x, groundY, point.z));
        }
        EnemyController::OnEnemyDamage(enemy, push, 0, 0, nullptr);
    }
}
