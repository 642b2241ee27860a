/*
 * Sinks the enemy handed to PlayEffect at downSpeed units per second, once delayTime has run out;
 * nothing moves before that call.
 */
#include "enemy/effect/EnemyDeadDown.h"

#include "engine/Time.h"
#include "engine/Transform.h"

QV_REGISTER_TYPE(EnemyDeadDown)

void EnemyDeadDown::PlayEffect(Engine::GameObject* enemy)
{
    _enemy = Engine::Ref<Engine::GameObject>(enemy);
    _deadDownTimeCount = delayTime;
}

void EnemyDeadDown::Update()
{
    Engine::GameObject* enemy = _enemy.get();
    if (enemy == nullptr) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // The frame that uses up the delay does not move the body yet.
    if (_deadDownTimeCount > 0.0f) {
        _deadDownTimeCount -= dt;
        return;
    }
    Engine::Transform* t = enemy->transform();
    t->SetPosition(t->position() - Engine::Vector3(0.0f, dt * downSpeed, 0.0f));
}
