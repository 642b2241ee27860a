#pragma once
// Burrowing while the brain waits: the enemy sinks in, stays underground (invincible, unseen)
// and resurfaces near the squad shortly before the wait ends.
#include "battle/map/MapConfig.h"
#include "enemy/action/LogicActionBase.h"
#include "engine/Math.h"
#include "engine/Resources.h"

#include <optional>
#include <string>

class EnemyAttack;

namespace Engine {
class AvoidanceAgent;
} // namespace Engine

namespace Game {

class SoilFleeAction : public LogicActionBase {
    QV_COMPONENT(SoilFleeAction, LogicActionBase, "Game.SoilFleeAction")
    QV_FIELDS(beforeToUndergroundTime, inAnimation, outAnimation, pointGroupKey, isRoomGroupKey, maxX, maxZ, minRadius)

public:
    enum class State : int { NotInit = 0, Ground = 1, BeforeToUnderground = 2, ToUnderground = 3, Underground = 4, ToGround = 5 };

    static constexpr float AdjustTime = 0.1f;

    float beforeToUndergroundTime = 0.0f;
    std::string inAnimation;
    std::string outAnimation;
    int pointGroupKey = 0;
    bool isRoomGroupKey = false;
    float maxX = 0.0f;
    float maxZ = 0.0f;
    float minRadius = 0.0f;

    void ActionEnter(Game::LogicInfo info) override;
    void ActionLeave() override;
    State state() const { return _state; }
    // Where to resurface; the burrow point itself when the group has no points.
    Engine::Vector3 GetRandomPosition() const;

    void Awake() override;
    void Update() override;

private:
    bool Init();

    Engine::Ref<MapConfig> _mapConfig;
    std::optional<MapConfig::MapPoints> _configPoints;
    Engine::Ref<Engine::GameObject> _rootObj;
    Engine::Ref<EnemyAttack> _enemyAttack;
    Engine::Ref<Engine::AvoidanceAgent> _rvoController;
    float _inTime = 0.0f;
    float _outTime = 0.0f;
    float _totalTime = 0.0f;
    float _speedFactor = 1.0f;
    float _stayTime = 0.0f;
    float _timeTick = 0.0f;
    State _state = State::NotInit;
};

} // namespace Game
