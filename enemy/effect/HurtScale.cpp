/*
 * OnHurt sets the phase and Update carries the scale through it, with one tick counter serving all
 * three phases.
 */
#include "enemy/effect/HurtScale.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(Game::HurtScale)

namespace Game {

void HurtScale::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    if (!target) {
        return;
    }
    if (_status == 0) {
        // Read only when idle: taken in mid-pulse it would be a partly grown scale, and the target
        // would recover to that.
        _oriScale = target->localScale();
    } else if (hasExitTime) {
        return;
    }
    _changeTick = 0.0f;
    _status = 1;
}

void HurtScale::Update()
{
    Engine::Transform* t = target.get();
    if (t == nullptr || _status == 0) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (_status == 1) {
        // Here the tick is a fraction from 0 to 1, so a changeSpeed of 2 takes half a second; in
        // the hold phase it is plain seconds.
        _changeTick += dt * changeSpeed;
        if (_changeTick >= 1.0f) {
            t->SetLocalScale(targetScale);
            _changeTick = 0.0f;
            _status = 2;
        } else {
            t->SetLocalScale(Engine::Math::Lerp(_oriScale, targetScale, _changeTick));
        }
    } else if (_status == 2) {
        _changeTick += dt;
        if (_changeTick >= keepTime) {
            _changeTick = 0.0f;
            _status = 3;
        }
    } else {
        _changeTick += dt * recoverSpeed;
        if (_changeTick >= 1.0f) {
            t->SetLocalScale(_oriScale);
            _status = 0;
        } else {
            t->SetLocalScale(Engine::Math::Lerp(targetScale, _oriScale, _changeTick));
        }
    }
}

} // namespace Game
