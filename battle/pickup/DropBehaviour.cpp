/*
 * Moves a pickup from its drop point to a landing spot and then tests the heroes' distance each
 * frame. Start picks the spot and FlyOut sets up the timing; Update advances the arc until _landed
 * runs the subclass hook and opens the touch phase, at once or after a delay. _inFlight drives the
 * movement while _state gates the touch, so a landed pickup still inside its delay remains Flying.
 * A subclass that overrides Update must call UpdateTouch, or neither flight nor touch happens.
 */
#include "battle/pickup/DropBehaviour.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Ease.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cmath>
#include "engine/Log.h"
#include "engine/LogLine.h"

namespace Game {

QV_REGISTER_TYPE(DropBehaviour)

void DropBehaviour::Start()
{
    _startPosition = transform()->position();
    _endPosition = _startPosition;
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    const PlayerController* squad = PlayerController::getInstance();
    const int mask = squad != nullptr ? squad->obstacleLayer : 0;
    float distance = 0.0f;
    // If all three tries are blocked, the end stays at the start and the pickup goes straight up
    // and down, timed by the last distance drawn.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int d = rand.Range(0, 10000);
        const int e = rand.Range(0, 10000);
        const float angle = static_cast<float>(d) * 3.1415927f / 5000.0f;
        distance = randMinRadius + (randRadius - randMinRadius) * static_cast<float>(e) / 10000.0f;
        const Engine::Vector3 candidate =
            _startPosition + Engine::Vector3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
        // Both ends are put at height 1, so the drop's own height doesn't affect the test. Without
        // a squad the mask is 0 and the first candidate is taken.
        const bool blocked = mask != 0
            && Engine::Physics::Linecast({_startPosition.x, 1.0f, _startPosition.z}, {candidate.x, 1.0f, candidate.z}, mask);
        if (!blocked) {
            _endPosition = candidate;
            break;
        }
    }
    _state = State::Flying;
    FlyOut(distance);
}

void DropBehaviour::FlyOut(float distance)
{
    dropEffects.Play();
    if (distance <= 0.0f) {
        _landed();
        return;
    }
    const float t = distance / SpeedH;
    _flightDistance = distance;
    // Turning can outlast the movement: distance 4 gives t = 0.8 s but a flight of 0.96 s, and
    // landing waits for the longer one.
    _flightTime = needRotate ? std::max(t, std::clamp(1.2f * t, 0.8f, 1.5f)) : t;
    _flightTick = 0.0f;
    _startYaw = transform()->eulerAngles().y;
    _inFlight = true;
}

void DropBehaviour::_updateFlight()
{
    _flightTick += Engine::Time::deltaTime();
    const float t = _flightDistance / SpeedH;
    const float now = std::min(_flightTick, _flightTime);
    // Heights are absolute: up to the apex over 0.45 T, down to 0.3 over the next 0.5 T.
    const float apex = Gravity * t * t / 8.0f;
    // For distance 4, t is 0.8: the apex is 75 * 0.64 / 8 = 6, reached at 0.36 s, and the fall
    // ends at 0.76 s, just before the horizontal movement does.
    const float rise = 0.45f * t;
    const float fall = 0.5f * t;
    float y = 0.0f;
    if (now <= rise) {
        y = _startPosition.y
            + (apex - _startPosition.y) * Engine::EaseCurve::Evaluate(Engine::Ease::OutQuad, rise > 0.0f ? now / rise : 1.0f);
    } else {
        const float k = std::min(1.0f, (now - rise) / fall);
        y = apex + (0.3f - apex) * Engine::EaseCurve::Evaluate(needBounce ? Engine::Ease::OutBounce : Engine::Ease::InQuad, k);
    }
    const float h = Engine::EaseCurve::Evaluate(Engine::Ease::OutSine, std::min(1.0f, now / t));
    transform()->SetPosition({_startPosition.x + (_endPosition.x - _startPosition.x) * h, y,
        _startPosition.z + (_endPosition.z - _startPosition.z) * h});
    if (needRotate) {
        const float span = std::clamp(1.2f * t, 0.8f, 1.5f);
        const float r = Engine::EaseCurve::Evaluate(Engine::Ease::OutQuad, std::min(1.0f, now / span));
        // The final yaw is absolute, 360 degrees per unit of distance, whatever the starting yaw
        // was.
        transform()->SetRotation(Engine::Math::Euler(0.0f, _startYaw + (_flightDistance * 360.0f - _startYaw) * r, 0.0f));
    }
    if (_flightTick >= _flightTime) {
        _inFlight = false;
        _landed();
    }
}

void DropBehaviour::_landed()
{
    OnDropComplete();
    if (dropEndEffects) {
        dropEndEffects->Play();
    }
    if (touchDelay > 0.01f) {
        // Whole milliseconds of real time; the routine ends with the object.
        const float seconds = static_cast<float>(static_cast<int>(touchDelay * 1000.0f)) / 1000.0f;
        StartCoroutine(_waitTouchDelay(seconds));
        return;
    }
    _state = State::WaitTouch;
}

Engine::Routine DropBehaviour::_waitTouchDelay(float seconds)
{
    co_await Engine::WaitForSecondsRealtime{seconds};
    _state = State::WaitTouch;
}

void DropBehaviour::Update()
{
    UpdateTouch();
}

void DropBehaviour::UpdateTouch()
{
    if (_inFlight) {
        _updateFlight();
        return;
    }
    if (_state != State::WaitTouch || touchRadius <= 0.0f) {
        return;
    }
    if (PlayerController::GetPlayerMinDistance(transform()->position()) <= touchRadius) {
        // Set before OnTouch, so a handler that leaves the object alive isn't called again next
        // frame.
        _state = State::Touched;
        if (Engine::Debug::IsHeard()) {
            Engine::LogLine line;
            line << "Pickup " << gameObject()->name();
            line.Log();
        }
        OnTouch();
    }
}

} // namespace Game
