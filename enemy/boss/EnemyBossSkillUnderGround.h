#pragma once
// The boss burrows, invisible and out of reach, and resurfaces at a random point of a map point
// group; the resurfacing clip ends the skill.
#include "battle/map/MapConfig.h"
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>

class EnemyBossSkillUnderGround : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillUnderGround, EnemyBossSkillWarnBase, "EnemyBossSkillUnderGround")
    QV_FIELDS(underGroundTime, pointGroupKey, isRoomGroupKey, animaGroundIn, groundInEffects, animaGroundOut,
        groundOutEffects, underGroundLayerMask)

public:
    // Logic milliseconds spent underground.
    int underGroundTime = 0;
    int pointGroupKey = 0;
    bool isRoomGroupKey = false;
    int animaGroundIn = 1;
    Game::GameShootEffect groundInEffects;
    int animaGroundOut = 1;
    Game::GameShootEffect groundOutEffects;
    // Names the layer of a burrowed boss.
    int underGroundLayerMask = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnAttackTime() override {}
    // Leaves layer and scale as they are: only the resurfacing clip restores them.
    bool OnAttackEnd(bool force) override;

    // The clips' events.
    void OnGroundIn();
    void OnGroundOut();

    bool onAttacking() const { return _onAttacking; }
    int groundOutTime() const { return _groundOutTime; }

protected:
    void OnAttackWarnEnd() override;

private:
    Engine::Ref<Game::MapConfig> _mapConfig;
    std::optional<Game::MapConfig::MapPoints> _configPoints;
    int _groundOutTime = 0;
    bool _onAttacking = false;
    int _oriLayer = 0;
    int _underGroundLayer = 0;
    Engine::Vector3 _oriScale{1.0f};
};
