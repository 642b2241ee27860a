/*
 * OnHurt starts or rewinds the walk, and Update spends each frame's travel distance along the
 * path, with _oriPos as the last stop.
 */
#include "enemy/effect/HurtShake.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(Game::HurtShake)

namespace Game {

void HurtShake::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    if (!shakeTarget) {
        return;
    }
    if (!_isShaking) {
        _pathIndex = 0;
        _isShaking = true;
        _oriPos = shakeTarget->localPosition();
    } else if (!hasExitTime) {
        // The walk restarts from wherever the target is now; _oriPos is kept, because the present
        // position is a displaced one.
        _pathIndex = 0;
    }
}

void HurtShake::Update()
{
    Engine::Transform* t = shakeTarget.get();
    if (t == nullptr || !_isShaking || shakePath.empty()) {
        return;
    }
    float budget = Engine::Time::deltaTime() * shakeSpeed;
    while (budget > 0.0f) {
        const bool back = _pathIndex >= static_cast<int>(shakePath.size());
        const Engine::Vector3 next = back ? _oriPos : shakePath[static_cast<size_t>(_pathIndex)];
        const Engine::Vector3 at = t->localPosition();
        const float distance = Engine::Math::Distance(at, next);
        // With a budget of 3 and stops 1 and 5 away, the first is reached and the remaining 2 go
        // toward the second.
        if (budget >= distance) {
            t->SetLocalPosition(next);
            budget -= distance;
            if (back) {
                _isShaking = false;
                return;
            }
            ++_pathIndex;
        } else {
            t->SetLocalPosition(at + Engine::Math::Normalize(next - at) * budget);
            return;
        }
    }
}

} // namespace Game
