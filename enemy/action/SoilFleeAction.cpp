/*
 * Runs a burrow as a state machine. ActionEnter accepts a request in state Ground, provided the
 * wait passed in floatParam can hold the whole cycle, and Update then steps through the dive, the
 * stay and the return until the state is Ground again. Two clocks run on delta time scaled by
 * _speedFactor: _timeTick measures the current phase and _stayTime counts down to the moment of
 * resurfacing. ActionLeave cancels the burrow while the dive has not begun; later than that,
 * Update completes the cycle by itself. GetRandomPosition picks the exit from the map's point
 * group.
 */
#include "enemy/action/SoilFleeAction.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyPointGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/LayerMask.h"
#include "framework/config/TextFormat.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/squad/PlayerController.h"

#include <cmath>
#include <string>
#include <vector>

QV_REGISTER_TYPE(Game::SoilFleeAction)

namespace Game {

namespace {

const char* StateName(SoilFleeAction::State state)
{
    switch (state) {
    case SoilFleeAction::State::NotInit: return "NotInit";
    case SoilFleeAction::State::Ground: return "Ground";
    case SoilFleeAction::State::BeforeToUnderground: return "BeforeToUnderground";
    case SoilFleeAction::State::ToUnderground: return "ToUnderground";
    case SoilFleeAction::State::Underground: return "Underground";
    case SoilFleeAction::State::ToGround: return "ToGround";
    }
    return "";
}

// A missing clip set or clip counts as 0 seconds, so the phase it times shrinks instead of
// failing.
float ClipLength(const Engine::AnimationInstancing* clips, const std::string& name)
{
    const Engine::InstancingClip* clip = clips != nullptr ? clips->FindClip(name) : nullptr;
    return clip != nullptr ? clip->length() : 0.0f;
}

} // namespace

void SoilFleeAction::Awake()
{
    _mapConfig = Engine::Ref<MapConfig>(MapConfig::getInstance());
    _configPoints = EnemyPointGroup::Find(pointGroupKey, isRoomGroupKey);
}

// Every failure leaves the state at NotInit, so the next ActionEnter tries again. The caller
// ignores the result and looks at the state, which becomes Ground on success.
bool SoilFleeAction::Init()
{
    if (inAnimation.empty() || outAnimation.empty()) {
        return false;
    }
    Engine::GameObject* root = _info.gameObject.get();
    if (root == nullptr) {
        return false;
    }
    _rootObj = Engine::Ref<Engine::GameObject>(root);
    _enemyAttack = Engine::Ref<EnemyAttack>(root->GetComponentInChildren<EnemyAttack>(true));
    _rvoController = Engine::Ref<Engine::AvoidanceAgent>(root->GetComponent<Engine::AvoidanceAgent>());
    _speedFactor = _enemyAttack ? _enemyAttack->GetActionSpeedParameter() : 1.0f;
    const Engine::AnimationInstancing* clips = root->GetComponentInChildren<Engine::AnimationInstancing>(true);
    _inTime = ClipLength(clips, inAnimation);
    _outTime = ClipLength(clips, outAnimation);
    // The shortest wait that fits a burrow; the 0.2 covers AdjustTime twice, after the dive and
    // before the wait ends. With a delay of 0.5, a dive of 1.0 and a return of 0.8 the total is
    // 2.5. A wait of exactly 2.5 gives _stayTime 1.6, just when the dive is over (0.5 + 1.0 +
    // 0.1).
    _totalTime = _inTime + _outTime + beforeToUndergroundTime + 0.2f;
    _state = State::Ground;
    return true;
}

void SoilFleeAction::ActionEnter(Game::LogicInfo info)
{
    LogicActionBase::ActionEnter(std::move(info));
    if (_state == State::NotInit) {
        Init();
    }
    if (_state != State::Ground) {
        Engine::Debug::LogError(
            Utility::TextFormat::Format("SoilFlee.ActionEnter state is error, state={0}", {std::string(StateName(_state))}));
        return;
    }
    if (_info.floatParam < _totalTime) {
        Engine::Debug::Log(Utility::TextFormat::Format(
            "SoilFlee.ActionEnter hasn't enough time to Enter, leftTime={0}", {std::to_string(_info.floatParam)}));
        return;
    }
    _timeTick = 0.0f;
    // Counted from entry, so the dive is part of it. A wait of 5 with a return clip of 0.8 gives
    // 4.1: the enemy surfaces at 4.1 and the clip ends at 4.9, AdjustTime before the wait does.
    _stayTime = _info.floatParam - _outTime - AdjustTime;
    _state = State::BeforeToUnderground;
}

void SoilFleeAction::ActionLeave()
{
    if (!_onActive) {
        return;
    }
    LogicActionBase::ActionLeave();
    // Layer, scale and clip are still untouched in this state, so going back to Ground is a
    // complete cancel.
    if (_state == State::BeforeToUnderground) {
        _state = State::Ground;
    } else if (_state == State::ToUnderground || _state == State::Underground) {
        // The frames carry the burrow on to the surface.
        Engine::Debug::LogError(std::string("SoilFlee.ActionLeave invalid in state ") + StateName(_state));
    }
}

// Prefers points inside a box around the squad's centre but outside minRadius. If none qualifies,
// any point of the group may be drawn. Without points or a map the current position is returned.
Engine::Vector3 SoilFleeAction::GetRandomPosition() const
{
    const Engine::GameObject* root = _rootObj.get();
    const Engine::Vector3 here = root != nullptr ? root->transform()->position() : Engine::Vector3(0.0f);
    if (!_configPoints.has_value() || _configPoints->points.empty() || !_mapConfig) {
        return here;
    }
    // Group points are offsets from the map object, so its position is added before they are
    // compared or returned.
    const Engine::Vector3 origin = _mapConfig->transform()->position();
    const PlayerController* squad = PlayerController::getInstance();
    const Engine::Vector3 centre = squad != nullptr ? squad->playerMoveCenter : here;
    std::vector<Engine::Vector3> candidates;
    for (const Engine::Vector3& point : _configPoints->points) {
        const Engine::Vector3 world = point + origin;
        const Engine::Vector3 offset = world - centre;
        // With maxX 6, maxZ 4 and minRadius 2, an offset of (3, 0, 1) passes because 10 >= 4,
        // while (1, 0, 1) is too close because 2 < 4.
        if (std::fabs(offset.x) <= maxX && std::fabs(offset.z) <= maxZ &&
            Engine::Math::SqrMagnitude(offset) >= minRadius * minRadius) {
            candidates.push_back(world);
        }
    }
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    if (candidates.empty()) {
        const std::vector<Engine::Vector3>& all = _configPoints->points;
        return all[static_cast<size_t>(rand.Range(0, static_cast<int>(all.size()) - 1))] + origin;
    }
    return candidates[static_cast<size_t>(rand.Range(0, static_cast<int>(candidates.size()) - 1))];
}

void SoilFleeAction::Update()
{
    if (_state == State::NotInit || _state == State::Ground) {
        return;
    }
    Engine::GameObject* root = _rootObj.get();
    EnemyAttack* brain = _enemyAttack.get();
    if (root == nullptr) {
        return;
    }
    Engine::Transform* t = root->transform();
    const float dt = Engine::Time::deltaTime() * _speedFactor;
    _stayTime -= dt;
    _timeTick += dt;
    switch (_state) {
    case State::BeforeToUnderground:
        if (_timeTick >= beforeToUndergroundTime) {
            // The last chance to give up: a brain that is stopped when the delay runs out returns
            // to Ground before anything on the enemy has changed.
            if (brain != nullptr && brain->GetCurrentRunStatus() == EnemyAttack::AttackStatusDef::DefStop) {
                _state = State::Ground;
                break;
            }
            // Stays in force until the return clip is over, when the layer is set back to "Enemy".
            root->SetLayer(Engine::LayerMask::NameToLayer("Invincible"));
            if (brain != nullptr) {
                brain->PlayCustomAnimation(inAnimation);
            }
            // Subtracting keeps the overshoot: with a delay of 0.5 and a tick of 0.52 the dive
            // starts at 0.02.
            _timeTick -= beforeToUndergroundTime;
            _state = State::ToUnderground;
        }
        break;
    case State::ToUnderground:
        if (_timeTick >= _inTime + AdjustTime) {
            // Zero scale hides the enemy without deactivating the object.
            t->SetLocalScale(Engine::Vector3(0.0f));
            _state = State::Underground;
        }
        break;
    case State::Underground:
        if (_stayTime <= 0.0f) {
            t->SetLocalScale(Engine::Vector3(1.0f));
            const Engine::Vector3 at = GetRandomPosition();
            const float jx = Engine::Random::Range(-0.3f, 0.3f);
            const float jz = Engine::Random::Range(-0.3f, 0.3f);
            // The small offset keeps enemies that drew the same point from standing exactly on
            // each other.
            t->SetPosition(at + Engine::Vector3(jx, 0.0f, jz));
            if (brain != nullptr) {
                brain->PlayCustomAnimation(outAnimation);
            }
            // Set to zero, not reduced, because the tick also ran through the dive and the stay.
            _timeTick = 0.0f;
            _state = State::ToGround;
        }
        break;
    case State::ToGround:
        if (_timeTick >= _outTime) {
            if (brain != nullptr) {
                brain->StopCustomAnimation(outAnimation);
            }
            root->SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
            _state = State::Ground;
        } else if (Engine::AvoidanceAgent* agent = _rvoController.get()) {
            // The target is the place where the enemy already stands, so a displacement here comes
            // from the agent's avoidance and not from travel.
            agent->SetTarget(t->position(), 0.0f, 3.0f);
            t->SetPosition(t->position() + agent->CalculateMovementDelta(dt));
        }
        break;
    default:
        break;
    }
}

} // namespace Game
