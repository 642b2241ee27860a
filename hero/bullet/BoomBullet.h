#pragma once
// A bullet that flies straight and blasts (an area effect) at its first acceptable target, at an
// obstacle, or when its time runs out.
#include "engine/Component.h"
#include "hero/bullet/IBullet.h"

namespace Game {

class BoomBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(BoomBullet, Engine::Component, "Game.BoomBullet")

public:
    Engine::Ref<Engine::GameObject> boomPrefab;
    float speed = 0.0f;
    int speedGlobalValueKey = 0;
    float maxDurationTime = 10.0f;
    int obstacleLayer = 0;
    QV_FIELDS(boomPrefab, speed, speedGlobalValueKey, maxDurationTime, obstacleLayer)

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;

protected:
    virtual void _doFly(float deltaTime);

private:
    void _doBoom();

    float _leftDurationTime = 0.0f;
    Engine::Vector3 _shootDirection{0.0f, 0.0f, 1.0f};
    float _shootRealSpeed = 0.0f;
    float _damage = 0.0f;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
};

} // namespace Game
