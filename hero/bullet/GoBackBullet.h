#pragma once
// A bullet that flies out (straight up to a distance, or along an arc to the aimed point), pauses
// and comes back to its shooter, vanishing on arrival. It hits once and vanishes at the first
// acceptable target, out or back; an obstacle turns it round on the way out and ends it on the way
// back. Each phase has its own look.
#include "engine/Component.h"
#include "framework/effect/GameShootEffect.h"
#include "hero/bullet/IBullet.h"

#include <vector>

class GoBackBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(GoBackBullet, Engine::Component, "GoBackBullet")

public:
    static constexpr float FlyRadius = 4.0f;

    float goSpeed = 0.0f;
    float backSpeed = 0.0f;
    int speedGlobalValueKey = 0;
    std::vector<Engine::Ref<Engine::GameObject>> bombPrefabs;
    std::vector<Engine::Ref<Engine::GameObject>> obstacleBombPrefabs;
    float maxDurationTime = 10.0f;
    int obstacleLayer = 0;
    // 0 or less: only an obstacle turns it.
    float goMaxDistance = 0.0f;
    float delayGoBack = 0.0f;
    // Below 0: it vanishes as soon as the pause ends.
    float disappearDistanceToSelf = 1.0f;
    bool parabolaGo = false;
    // Looks: 0 out, 1 paused, 2 coming back.
    std::vector<Engine::Ref<Engine::GameObject>> bulletModel;
    std::vector<Game::GameShootEffect> bulletShowEffects;
    QV_FIELDS(goSpeed, backSpeed, speedGlobalValueKey, bombPrefabs, obstacleBombPrefabs, maxDurationTime,
        obstacleLayer, goMaxDistance, delayGoBack, disappearDistanceToSelf, parabolaGo, bulletModel, bulletShowEffects)

    Engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
    float goRealSpeed = 0.0f;
    float backRealSpeed = 0.0f;
    float durationTime = 0.0f;

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

    // Look idx becomes the only active one; switching it on plays its effect.
    void ShowBulletModel(int idx);

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    bool isGoBack() const { return _isGoBack; }

protected:
    virtual void OnShoot() {}
    // Moves by shootDirection x timeTick.
    virtual void OnMove(float timeTick);
    // Advances the arc by a fraction.
    virtual void OnParabolaMove(float timeTick);

private:
    void _turnBack();
    void _end();

    float _parabolaTimeTick = 0.0f;
    Engine::Vector3 _parabolaStart{0.0f};
    Engine::Vector3 _parabolaTarget{0.0f};
    Engine::Vector3 _parabolaCenter{0.0f};
    float _damage = 0.0f;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
    Engine::Ref<Engine::Transform> _self;
    bool _isGoBack = false;
    // -1 once the pause is over.
    float _delayGoBackTick = 0.0f;
    float _goDistanceTick = 0.0f;
};
