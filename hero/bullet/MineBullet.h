#pragma once
// A thrown mine: it lands on the ground and lies there, blasting when an acceptable target with a
// clear line comes within its trigger radius (checked every 0.3 s). When the shooting hero has the
// mine's custom parameter it may instead hop toward a target further off and blast on arrival. It
// blasts at the latest when its time runs out.
#include "engine/Component.h"
#include "hero/bullet/IBullet.h"

#include <vector>

class MineBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(MineBullet, Engine::Component, "MineBullet")

public:
    static constexpr float kGroundCheckTime = 0.3f;

    Engine::Ref<Engine::GameObject> boomPrefab;
    float triggerBoomRadius = 0.0f;
    Engine::Ref<Engine::GameObject> boomWarnPrefab;
    float boomWarnScale = 1.0f;
    float flyTriggerRadius = 0.0f;
    int flyTriggerRadiusGlobalValueKey = 0;
    int flyCustomKey = 0;
    float speed = 0.0f;
    float flyHeight = 0.0f;
    int speedGlobalValueKey = 0;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    float maxDurationTime = 10.0f;
    int obstacleLayer = 0;
    int groundLayer = 0;
    QV_FIELDS(boomPrefab, triggerBoomRadius, boomWarnPrefab, boomWarnScale, flyTriggerRadius,
        flyTriggerRadiusGlobalValueKey, flyCustomKey, speed, flyHeight, speedGlobalValueKey, bombPrefabs,
        maxDurationTime, obstacleLayer, groundLayer)

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    float GetRealTriggerRadius() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    bool isGroundStyle() const { return _isGroundStyle; }
    Engine::GameObject* boomWarn() const { return _boomWarn.get(); }

protected:
    virtual void _doFly(float deltaTime);
    virtual void _doGround(float deltaTime);

private:
    // The first acceptable unit within radius seen along a clear line from the mine's height;
    // writes the horizontal offset to it.
    bool _findTarget(float radius, bool logBlocked, Engine::Vector3& offset) const;
    bool _isTriggerBoom() const;
    bool _doTriggerFly();
    bool _heroAllowsFlying() const;
    void _doBoom();
    // One hit of the blast: the shooter's damage, then the hero's trigger for a flying mine.
    void _onBlastHit(Engine::GameObject* unit, float damage, int accuracy, int style) const;

    bool _isCanFly = false;
    Engine::Vector3 _shootDirection{0.0f, 0.0f, 1.0f};
    float _shootRealSpeed = 0.0f;
    float _leftDurationTime = 0.0f;
    float _damage = 0.0f;
    bool _isGroundStyle = false;
    float _groundTick = 0.0f;
    Engine::Ref<Engine::Transform> _self;
    Engine::Ref<Engine::GameObject> _boomWarn;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
};
