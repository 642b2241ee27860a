#pragma once
// A bullet that flies along a flat circular arc through the muzzle and the point `distance`
// straight ahead, ending after `maxAngle` degrees. It never adds to the distance flown.
#include "hero/bullet/Bullet.h"

class ArcBullet : public Bullet {
    QV_COMPONENT(ArcBullet, Bullet, "ArcBullet")

public:
    float radius = 0.0f;
    float distance = 0.0f;
    float maxAngle = 0.0f;
    bool clockwise = false;
    QV_FIELDS(radius, distance, maxAngle, clockwise)

    // Refuses a circle that cannot reach `distance` (more than its diameter), or has no radius.
    void Awake() override;

    float rotateAngle() const { return _rotateAngle; }

protected:
    void OnShoot() override;
    void OnMove(float deltaTime) override;

private:
    Engine::Vector3 _circleCenter{0.0f};
    float _rotateSpeed = 0.0f;
    Engine::Vector3 _rotateAxis{0.0f, 1.0f, 0.0f};
    float _rotateAngle = 0.0f;
};
