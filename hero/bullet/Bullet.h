#pragma once
// The ordinary projectile: flies straight at constant speed on the physics step, hits the first
// target its shooter accepts, then redirects to a nearby enemy, pierces or ends as the shot's
// modifiers allow; rebounds off obstacles, grows stronger with distance, may fire sub-bullets
// and release bullets where it ends on an obstacle. Pooled; it returns itself to the pool.
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/fx/TrailRenderer.h"
#include "hero/bullet/IBullet.h"
#include "hero/bullet/ThrowBullet.h"

#include <array>
#include <vector>

namespace Engine {
class Collider;
}

class Bullet : public Engine::Component, public IBullet {
    QV_COMPONENT(Bullet, Engine::Component, "Bullet")

public:
    class FlyDistanceDamage {
        QV_TYPE_NAME("Bullet.FlyDistanceDamage")

    public:
        float flyDistance = 0.0f;
        // Bonus per 10000 of the shot's damage.
        int damageAdd = 0;
        QV_JSON(FlyDistanceDamage, flyDistance, damageAdd)
    };

    // What a contact last did: the reduction of the next hit follows it.
    enum DamageReduction : int { Reduction_None = 0, Reduction_Redirect = 1, Reduction_Throw = 2 };

    float speed = 0.0f;
    int speedGlobalValueKey = 0;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> obstacleBombPrefabs;
    float maxDurationTime = 10.0f;
    int obstacleLayer = 0;
    bool lockBulletY = true;
    std::vector<ThrowBullet::GroundCreateBullet> obstacleBoomCreateBullet;
    Engine::Ref<Engine::GameObject> subBulletPrefab;
    float subBulletInterval = 0.0f;
    Engine::Ref<Engine::Transform> subBulletMuzzle;
    // May move each sub-bullet's start, turn its direction and move its aim point.
    Engine::Ref<EnemyBossSkillBullet::BulletCaculate> subBulletPosCaculate;
    std::vector<FlyDistanceDamage> disDamageAdd;
    QV_FIELDS(speed, speedGlobalValueKey, bombPrefabs, obstacleBombPrefabs, maxDurationTime, obstacleLayer, lockBulletY,
        obstacleBoomCreateBullet, subBulletPrefab, subBulletInterval, subBulletMuzzle, subBulletPosCaculate, disDamageAdd)

    Engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
    float shootRealSpeed = 0.0f;
    float durationTime = 0.0f;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;
    void StopShoot() override {}

    // The damage a hit deals now: distance bonus, then the reduction of the last pierce or redirect.
    float RealDamage() const;
    bool isFlying() const { return _flying; }
    float flyDistance() const { return _flyDistance; }
    int reboundCount() const { return _reboundCount; }

protected:
    virtual void OnShoot() {}
    // One physics step of motion.
    virtual void OnMove(float deltaTime);
    // Back to the pool; the flight's callbacks and shot record are let go.
    void ReturnToPool();
    // The template's single-instance rule for each hit effect.
    void RegisterHitEffectRules() const;

    float _damage = 0.0f;
    int _damageReduction = Reduction_None;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    Engine::Ref<Engine::GameObject> _lastDamageObject;
    BulletExtraInfo::Ptr _extra;
    Engine::Ref<Engine::TrailRenderer> _trail;
    Engine::Vector3 _flyStartPos{0.0f};
    float _flyDistance = 0.0f;
    int _reboundCount = 0;
    float _subBulletTick = 0.0f;

private:
    void _onTarget(Engine::GameObject* target);
    void _onObstacle(Engine::Collider* obstacle);
    void _shootSubBullet();

    bool _flying = false;
};
