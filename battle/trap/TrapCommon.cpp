/*
 * Moves a hazard through its timed keys every 17 ms of logic time, then hurts what its damage box
 * overlaps. OnEnable starts the timer; _tick first lets _poseUpdate pass keys and blend the pose,
 * then builds the box from that pose and hands it to _hurt. _lastLoopCount and _lastKeyIndex mark
 * the next key to pass, and _cycle turns a clock time into a loop and a position that can be
 * compared with them. Ticks that come before Start do nothing, because the cycle length and the
 * starting pose are set there.
 */
#include "battle/trap/TrapCommon.h"

#include "battle/trap/TrapMgr.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Game {

QV_REGISTER_TYPE(TrapCommon)
QV_REGISTER_TYPE(ITrapDamageEffect)

namespace {

// The logic frame of the battle.
constexpr int kTickMs = 17;

} // namespace

void TrapCommon::OnEnable()
{
    if (!_logicTimer) {
        _startTimer();
    }
    if (_visibleMgr == nullptr) {
        _visibleMgr = std::make_unique<Utility::GameVisibleMgr>(gameObject());
    }
    if (Engine::GameObject* area = visibleArea.get(); area != nullptr && !_visArea) {
        Engine::Vector3 centre{0.0f};
        Engine::Vector3 size{0.0f};
        VisibleAreaBox(centre, size);
        // Made beside the trap, not under it, so the motion of the keys does not carry the area
        // along.
        Engine::GameObject* made = Engine::Instantiate(area, transform()->parent(), false);
        made->transform()->SetLocalPosition(centre);
        made->transform()->SetLocalRotation(Engine::Math::Identity());
        made->transform()->SetLocalScale(size);
        _visArea.Reset(made);
        _visibleMgr->AddGameVisible(made->GetComponentInChildren<Utility::GameVisible>());
    }
}

void TrapCommon::_startTimer()
{
    GameLogicGlobal* run = GameLogicGlobal::getInstance();
    _beganTime = run->timeCount;
    _lastTriggerTime = run->timeCount;
    const Engine::Ref<TrapCommon> self(this);
    _logicTimer = run->timer.AddConstTimer(run->timeCount, kTickMs, [self](int time) {
        TrapCommon* trap = self.get();
        if (trap == nullptr) {
            return false;
        }
        trap->_tick(time);
        return true;
    }, true);
}

void TrapCommon::OnDisable()
{
    if (_logicTimer) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_logicTimer);
        _logicTimer.reset();
    }
    if (Engine::GameObject* area = _visArea.get()) {
        if (_visibleMgr != nullptr) {
            // Taken out of the manager while the object still exists; emptying _visArea afterwards
            // lets the next OnEnable make a new one.
            _visibleMgr->RemoveGameVisible(area->GetComponentInChildren<Utility::GameVisible>());
        }
        Engine::Destroy(area);
    }
    _visArea.Reset();
    _lastDamageBox.reset();
}

void TrapCommon::VisibleAreaBox(Engine::Vector3& centre, Engine::Vector3& size) const
{
    using namespace Engine::Math;
    Engine::Vector3 lo{0.0f};
    Engine::Vector3 hi{0.0f};
    for (const TrapInfo& key : activeInfos) {
        if (!key.isActive) {
            continue;
        }
        // The angles are turned into radians because std::cos and std::sin expect them.
        const Engine::Vector3 a = EulerAngles(Euler(key.rotation) * Euler(key.damageRotation)) * kDeg2Rad;
        const float cX = std::cos(a.x), sX = std::sin(a.x);
        const float cY = std::cos(a.y), sY = std::sin(a.y);
        const float cZ = std::cos(a.z), sZ = std::sin(a.z);
        const Engine::Vector3& h = key.damageHalfExtents;
        const Engine::Vector3 half{
            std::max({std::fabs(cZ * cY * h.x), std::fabs(cX * sZ * h.y), std::fabs(cZ * sY * h.z)}),
            std::max({std::fabs(cX * sZ * h.x), std::fabs(cY * cZ * h.y), std::fabs(cZ * sX * h.z)}),
            std::max({std::fabs(cX * sY * h.x), std::fabs(cY * sX * h.y), std::fabs(cY * cX * h.z)})};
        const Engine::Vector3 mid = key.position + key.damagePosition;
        const Engine::Vector3 keyLo = mid - half;
        const Engine::Vector3 keyHi = mid + half;
        const Engine::Vector3 extent = hi - lo;
        // lo and hi start equal, so the first active key replaces them instead of stretching the
        // box to the origin. Unturned keys with half size 1 at x 2 and x 5 give 1 to 3, then 1 to
        // 6: centre 3.5 and size 5 on x.
        if (extent.x == 0.0f || extent.y == 0.0f || extent.z == 0.0f) {
            lo = keyLo;
            hi = keyHi;
        } else {
            lo = glm::min(lo, keyLo);
            hi = glm::max(hi, keyHi);
        }
    }
    centre = (lo + hi) / 2.0f;
    size = hi - lo;
}

void TrapCommon::Start()
{
    // The hit list's room and the hit keeper are made with the room, not at the first hit.
    constexpr size_t kFoundRoom = 16;
    _found.reserve(kFoundRoom);
    TrapMgr::getInstance();
    _lastLoopCount = 0;
    _lastKeyIndex = 0;
    if (!activeInfos.empty()) {
        // Keys come in ascending time, so the last one sets the length of the cycle.
        _totalTime = std::max(_totalTime, activeInfos.back().keyTime);
    }
    // The cycle divides by it.
    _totalTime = std::max(_totalTime, 1);
    _beganPosition = transform()->localPosition();
    _beganRotation = Engine::Math::EulerAngles(transform()->localRotation());
    _started = true;
}

// Elapsed time is split by the cycle length. With a length of 1000, 2300 ms give loop 2 and
// position 301 when looping, but loop 0 and position 1000 when played once. Counting from 1 lets a
// key at 1000 be reached at 999 ms, still inside its own cycle.
void TrapCommon::_cycle(int time, int& loops, int& inCycle) const
{
    const int elapsed = std::max(0, time - _beganTime);
    loops = elapsed / _totalTime;
    if (isLoop) {
        inCycle = elapsed - loops * _totalTime + 1;
    } else {
        inCycle = std::min(elapsed + 1, _totalTime);
        loops = 0;
    }
}

// Passes every key that is due, in order, and plays the effects of each, so a long step loses
// none. With keys at 400 and 1000, going from the start to loop 1, position 101 passes both and
// stops before key 0 of loop 1. The list must not be empty, since the index is used unchecked.
void TrapCommon::_passKeys(int loops, int inCycle)
{
    const int count = static_cast<int>(activeInfos.size());
    while (_lastLoopCount < loops ||
           (_lastLoopCount == loops && activeInfos[static_cast<size_t>(_lastKeyIndex)].keyTime <= inCycle)) {
        TrapInfo& key = activeInfos[static_cast<size_t>(_lastKeyIndex)];
        transform()->SetLocalPosition(_beganPosition + key.position);
        transform()->SetLocalRotation(Engine::Math::Euler(_beganRotation) * Engine::Math::Euler(key.rotation));
        key.effects.Play();
        if (++_lastKeyIndex == count) {
            ++_lastLoopCount;
            _lastKeyIndex = 0;
        }
    }
}

void TrapCommon::_poseUpdate(int time)
{
    if (activeInfos.empty()) {
        return;
    }
    int loops = 0;
    int inCycle = 0;
    // Catches up to the previous tick's time first. That time also advances while the trap is out
    // of sight, so keys missed then are passed here, before those of the current step.
    _cycle(_lastTriggerTime, loops, inCycle);
    // Whole missed cycles are skipped.
    if (_lastLoopCount + 1 < loops) {
        // Going from loop 2 to loop 9 jumps to loop 8 and keeps the key index. Without the jump,
        // the effects of every missed cycle would play in a single tick.
        _lastLoopCount = loops - 1;
    }
    _passKeys(loops, inCycle);
    _cycle(time, loops, inCycle);
    _passKeys(loops, inCycle);
    // Passing the last key raises the loop count above the current loop. A looping trap also gets
    // here on the last millisecond of a cycle and holds the last key's pose for that tick.
    if (_lastLoopCount > loops) {
        return; // played once: the pose stays at the last key
    }
    const TrapInfo& next = activeInfos[static_cast<size_t>(_lastKeyIndex)];
    // The first segment has no key before it and starts from a zero offset at time 0, so a new
    // cycle begins at the starting pose and does not blend from the last key.
    const TrapInfo* previous = _lastKeyIndex >= 1 ? &activeInfos[static_cast<size_t>(_lastKeyIndex - 1)] : nullptr;
    const int pt = previous != nullptr ? previous->keyTime : 0;
    const int c = inCycle - 1;
    // With keys at 400 and 1000, position 701 gives (700 - 400) / 600 = 0.5. A segment without
    // length gives 1, which avoids dividing by zero.
    const float f = next.keyTime > pt ? static_cast<float>(c - pt) / static_cast<float>(next.keyTime - pt) : 1.0f;
    const Engine::Vector3 zero(0.0f);
    transform()->SetLocalPosition(_beganPosition + Engine::Math::Lerp(previous ? previous->position : zero, next.position, f));
    transform()->SetLocalRotation(Engine::Math::Euler(_beganRotation) *
                                  Engine::Math::Euler(Engine::Math::Lerp(previous ? previous->rotation : zero, next.rotation, f)));
}

void TrapCommon::_tick(int time)
{
    if (!_started) {
        return;
    }
    if (!isVisible()) {
        // Out of sight: the pose waits and nobody is hurt; the keys catch up when seen again.
        _lastTriggerTime = time;
        _lastDamageBox.reset();
        return;
    }
    _poseUpdate(time);
    _lastTriggerTime = time;
    // Cleared before the early returns below, so a tick without a box does not leave the old one
    // readable.
    _lastDamageBox.reset();
    if (activeInfos.empty()) {
        return;
    }
    // Read after _poseUpdate, which may have moved the index on to another segment.
    const TrapInfo& key = activeInfos[static_cast<size_t>(_lastKeyIndex)];
    if (!key.isActive) {
        return;
    }
    const TrapInfo* previous = _lastKeyIndex >= 1 ? &activeInfos[static_cast<size_t>(_lastKeyIndex - 1)] : nullptr;
    const int c = std::max(0, time - _beganTime) % _totalTime;
    const int pt = previous != nullptr ? previous->keyTime : 0;
    const float f = key.keyTime > pt ? static_cast<float>(c + 1 - pt) / static_cast<float>(key.keyTime - pt) : 1.0f;
    const Engine::Vector3 zero(0.0f);
    const Engine::Vector3 centre = Engine::Math::Lerp(previous ? previous->damagePosition : zero, key.damagePosition, f);
    const Engine::Vector3 euler = Engine::Math::Lerp(previous ? previous->damageRotation : zero, key.damageRotation, f);
    Engine::Vector3 half = Engine::Math::Lerp(previous ? previous->damageHalfExtents : zero, key.damageHalfExtents, f);
    Engine::Quaternion worldRot = transform()->rotation() * Engine::Math::Euler(euler);
    // The offset is turned by the box's full rotation, so damagePosition runs along the box's own
    // axes, damageRotation included.
    Engine::Vector3 worldPos = transform()->position() + worldRot * centre;
    for (const Engine::Ref<ITrapDamageMask>& entry : damageMasks) {
        if (ITrapDamageMask* mask = entry.get()) {
            // Each mask changes the box in place, so the next one works on what is left.
            mask->ApplyMask(worldPos, worldRot, half);
        }
    }
    // A mask can report that nothing is left by setting the half sizes to zero; the query is then
    // skipped and no box is recorded.
    if (Engine::Math::SqrMagnitude(half) <= 0.0f) {
        return;
    }
    _lastDamageBox = DamageBox{worldPos, worldRot, half};
    _hurt(key, worldPos, half, worldRot);
}

void TrapCommon::_hurt(
    const TrapInfo& key, const Engine::Vector3& centre, const Engine::Vector3& half, const Engine::Quaternion& rotation)
{
    PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    const std::span<Engine::Collider*> buffer(squad->colliderTemp);
    const auto collect = [&](int layers) {
        _found.clear();
        const int found = Engine::Physics::OverlapBoxNonAlloc(centre, half, buffer, rotation, layers);
        for (int i = 0; i < found; ++i) {
            if (Engine::Collider* collider = buffer[static_cast<size_t>(i)]) {
                // One entry per collider: an object with two colliders in the box is listed twice.
                // The references let a later step notice that an earlier hit has removed a target.
                _found.emplace_back(collider->gameObject());
            }
        }
    };
    TrapMgr* mgr = TrapMgr::getInstance();
    collect(squad->playerLayer);
    for (const Engine::Ref<Engine::GameObject>& hero : _found) {
        if (Engine::GameObject* alive = hero.get()) {
            mgr->OnPlayerTrapDamage(alive, key, externalDamagedamage, externalDamageStyle);
        }
        // Runs for each entry even when its object is already gone. The reference is read anew
        // each time, as a hit or the effect itself may have removed the effect.
        if (ITrapDamageEffect* effect = damageEffect.get()) {
            effect->DoTrapDamage();
        }
    }
    if (key.enemyDamageRatio > 0.0f) {
        // Refills _found, so it has to wait until the hero loop has finished.
        collect(squad->enemyLayer);
        for (const Engine::Ref<Engine::GameObject>& enemy : _found) {
            if (Engine::GameObject* alive = enemy.get()) {
                mgr->OnEnemyTrapDamage(alive, key);
            }
            if (ITrapDamageEffect* effect = damageEffect.get()) {
                effect->DoTrapDamage();
            }
        }
    }
}

} // namespace Game
