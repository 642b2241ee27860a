/*
 * Plays one of two roles, chosen by isBox: a box waits half a second of real time and then copies
 * its template at its own place, while a coin starts flying at once. A coin counts down its
 * running tweens and sets DropComplete when the last one ends. ResetCoins reads that flag on the
 * box's coins before it replaces the burst.
 */
#include "framework/debug/TestCoin.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Wait.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QV_REGISTER_TYPE(TestCoin)
QV_REGISTER_METHODS(TestCoin, ResetCoins)

void TestCoin::Start()
{
    if (isBox) {
        StartCoroutine(_boxStart());
    } else {
        _flyCoin();
    }
}

Engine::Routine TestCoin::_boxStart()
{
    co_await Engine::WaitForSecondsRealtime{0.5f};
    _createCoins();
}

void TestCoin::_createCoins()
{
    const Engine::GameObject* tmpl = prefab.get();
    if (tmpl == nullptr) {
        return;
    }
    const Engine::Transform* t = transform();
    for (int i = 0; i < coinCount; ++i) {
        Engine::GameObject* go = Engine::Instantiate(tmpl, t->position(), t->rotation());
        if (TestCoin* coin = go ? go->GetComponent<TestCoin>() : nullptr) {
            _coins.emplace_back(coin);
        }
    }
}

void TestCoin::ResetCoins()
{
    // A coin that was destroyed counts as landed, and so does an empty list, so neither can block
    // a new burst.
    const bool landed = std::all_of(
        _coins.begin(), _coins.end(), [](const Engine::Ref<TestCoin>& c) { return !c || c->DropComplete; });
    if (!landed) {
        return;
    }
    for (const Engine::Ref<TestCoin>& c : _coins) {
        if (c) {
            Engine::Destroy(c->gameObject());
        }
    }
    _coins.clear();
    _createCoins();
}

void TestCoin::_flyCoin()
{
    const int r1 = Engine::Random::Range(0, 10000);
    const int r2 = Engine::Random::Range(0, 10000);
    // 10000 steps make a full turn: an r1 of 2500 gives a quarter turn.
    const float angle = static_cast<float>(r1) * std::numbers::pi_v<float> / 5000.0f;
    // An r2 of 5000 gives 1.8 + 2.2 * 0.5 = 2.9 units, and at SpeedH 5 a flight of 0.58 seconds.
    const float d = RandMinRadius + (RandRadius - RandMinRadius) * static_cast<float>(r2) / 10000.0f;
    Engine::Transform* t = transform();
    const Engine::Vector3 target = t->position() + Engine::Vector3(std::cos(angle) * d, 0.0f, std::sin(angle) * d);
    const float time = d / SpeedH;

    const auto landed = [self = Engine::Ref<TestCoin>(this)] {
        if (TestCoin* coin = self.get(); coin != nullptr && --coin->_tweensLeft == 0) {
            coin->DropComplete = true;
        }
    };
    // Must equal the number of tweens below that end in `landed`: the vertical sequence, X, Z and,
    // if wanted, the rotation. Too high and the coin never lands; too low and it reports early.
    _tweensLeft = needRotate ? 4 : 3;
    Engine::Sequence up = Engine::Tweens::CreateSequence();
    // Longer throws rise higher: a time of 0.58 gives a peak of about 3.15, reached in 0.26
    // seconds, with 0.29 left for the fall.
    up.Append(Engine::Tweens::MoveY(t, 9.375f * time * time, 0.45f * time).SetEase(Engine::Ease::OutQuad));
    up.Append(Engine::Tweens::MoveY(t, 0.3f, 0.5f * time)
                  .SetEase(needBounce ? Engine::Ease::OutBounce : Engine::Ease::InQuad));
    up.OnComplete(landed);
    Engine::Tweens::MoveX(t, target.x, time).SetEase(Engine::Ease::OutSine).OnComplete(landed);
    Engine::Tweens::MoveZ(t, target.z, time).SetEase(Engine::Ease::OutSine).OnComplete(landed);
    if (needRotate) {
        // One full turn per unit of distance, so 2.9 units turn 1044 degrees. The lower clamp can
        // make the spin outlast the flight, and landing then waits for it.
        Engine::Tweens::Rotate(t, Engine::Vector3(0.0f, d * 360.0f, 0.0f), std::clamp(time * 1.2f, 0.8f, 1.5f),
            Engine::RotateMode::FastBeyond360)
            .OnComplete(landed);
    }
}
