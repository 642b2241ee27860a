#pragma once
// A bullet lobbed along an arc from the muzzle to an aimed ground point, with a warning marker
// where it will land. A target (unless skipped) or an obstacle can stop it on the way; where it
// lands or hits a target it blasts, plays an effect and releases further bullets. It moves once
// per frame on scaled frame time.
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/effect/GameShootEffect.h"
#include "hero/bullet/IBullet.h"
#include "hero/bullet/LobArc.h"

#include <vector>

class ThrowBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(ThrowBullet, Engine::Component, "ThrowBullet")

public:
    // A bullet released by another one where it ends, from one of its children.
    class GroundCreateBullet {
        QV_TYPE_NAME("ThrowBullet.GroundCreateBullet")

    public:
        Engine::Ref<Engine::GameObject> bulletPrefab;
        // A child of the releasing bullet: position and direction of the release.
        Engine::Ref<Engine::Transform> fireTransform;
        // May move the release's start, turn its direction and move its aim point.
        Engine::Ref<EnemyBossSkillBullet::BulletCaculate> posCaculate;
        float damageRatio = 1.0f;
        // Take the releasing bullet's own rotation out of the release direction.
        bool reverseBulletRotation = true;
        QV_JSON(GroundCreateBullet, bulletPrefab, fireTransform, posCaculate, damageRatio, reverseBulletRotation)
    };

    float speed = 0.0f;
    Engine::Ref<Engine::GameObject> targetWarnPrefab;
    float targetWarnScale = 1.0f;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> obstacleBombPrefabs;
    int obstacleLayer = 0;
    Engine::Ref<Engine::GameObject> boomPrefab;
    std::vector<GroundCreateBullet> boomCreateBullet;
    Game::GameShootEffect boomCreateEffect;
    // How far below the midpoint the arc's centre lies.
    float FlyHeight = 4.0f;
    bool skipTarget = false;
    QV_FIELDS(speed, targetWarnPrefab, targetWarnScale, bombPrefabs, obstacleBombPrefabs, obstacleLayer, boomPrefab,
        boomCreateBullet, boomCreateEffect, FlyHeight, skipTarget)

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    Engine::GameObject* targetWarn() const { return _arc.marker(); }

private:
    void _doBoom();
    void _end();

    Game::LobArc _arc;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
    float _damage = 0.0f;
    bool _hasBoom = false;
};
