/*
 * Pulls an object towards the squad's move centre and destroys it there. The static entry points
 * attach the component on demand and start it; Update then does the movement, and stands still
 * while there is no squad.
 */
#include "battle/pickup/DropFlyToPlayer.h"

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(DropFlyToPlayer)

void DropFlyToPlayer::DoFly(Engine::GameObject* obj, const DropFlyInfo& info)
{
    obj->GetOrAddComponent<DropFlyToPlayer>()->DoFly(info);
}

void DropFlyToPlayer::DoFly(const DropFlyInfo& info)
{
    // A copy, so the flight doesn't depend on the caller's info staying alive.
    _info = info;
    _speedFactor = 0.1f;
    _flying = true;
    _info.gatherEffect.Play();
}

void DropFlyToPlayer::GatherOrRemove(Engine::GameObject* obj, const DropFlyInfo& info)
{
    if (info.gatherSpeed > 0.0f) {
        DoFly(obj, info);
    } else {
        Engine::Destroy(obj);
    }
}

void DropFlyToPlayer::Update()
{
    const PlayerController* squad = PlayerController::getInstance();
    if (!_flying || squad == nullptr) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 target = squad->playerMoveCenter;
    // The factor starts at 0.1 and gains 5 per second: at speed 16, half a second brings it to
    // 2.6, or 41.6 units per second.
    _speedFactor += dt * 5.0f;
    const float step = _info.gatherSpeed * _speedFactor * dt;
    const Engine::Vector3 pos = transform()->position();
    const float distance = Engine::Math::Distance(pos, target);
    // Snapping onto the target prevents overshoot and catches a zero distance before Normalize.
    if (step >= distance) {
        transform()->SetPosition(target);
        _flying = false;
        if (_info.endEffect) {
            _info.endEffect->Play();
        }
        Engine::Destroy(gameObject());
        return;
    }
    transform()->SetPosition(pos + Engine::Math::Normalize(target - pos) * step);
}

} // namespace Game
