#pragma once
// A bullet that turns toward its target as it flies, in the horizontal plane: harder the sooner
// it would arrive, or at a fixed rate with an optional turning budget. Otherwise it hits, pierces,
// redirects (and then pursues the new target) and rebounds like the straight bullet.
#include "engine/Component.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/IBullet.h"

#include <optional>
#include <vector>

class FollowBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(FollowBullet, Engine::Component, "FollowBullet")

public:
    enum class ShootDirectFollowType : int { Tp_Normal = 0, Tp_Const = 1 };

    float speed = 0.0f;
    int speedGlobalValueKey = 0;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> obstacleBombPrefabs;
    float maxDurationTime = 10.0f;
    int obstacleLayer = 0;
    float shootDirectFollowRatio = 1.5f;
    ShootDirectFollowType shootDirectFollowType = ShootDirectFollowType::Tp_Normal;
    // Turn only while the target is this near horizontally; 0: at any distance.
    float shootDirectFollowDistance = 0.0f;
    // Degrees of turning allowed to a Tp_Const bullet; 0 or less: unlimited.
    float shootDirectFollowTotalAngle = 0.0f;
    QV_FIELDS(speed, speedGlobalValueKey, bombPrefabs, obstacleBombPrefabs, maxDurationTime, obstacleLayer,
        shootDirectFollowRatio, shootDirectFollowType, shootDirectFollowDistance, shootDirectFollowTotalAngle)

    Engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
    float shootRealSpeed = 0.0f;
    float durationTime = 0.0f;
    // The unit pursued; none: fly straight.
    std::optional<Game::GameTransform> shootTarget;

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;

protected:
    virtual void OnShoot() {}
    virtual void OnMove(float deltaTime);

private:
    void _turn(float deltaTime);
    void _onTarget(Engine::GameObject* target);
    void _onObstacle(Engine::Collider* other);
    void _end();

    float _shootDirectFollowAngleCount = 0.0f;
    float _damage = 0.0f;
    int _damageReduction = 0;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    Engine::Ref<Engine::GameObject> _lastDamageObject;
    BulletExtraInfo::Ptr _extra;
    Engine::Vector3 _flyStartPos{0.0f};
    int _reboundCount = 0;
};
