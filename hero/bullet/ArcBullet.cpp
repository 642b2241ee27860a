/*
 * Turns the muzzle pose into a circle centre at launch, then swings the bullet around it each
 * physics step.
 */
#include "hero/bullet/ArcBullet.h"

#include <cmath>
#include <stdexcept>

QV_REGISTER_TYPE(ArcBullet)

void ArcBullet::Awake()
{
    if (radius <= 0.0f || distance > 2.0f * radius) {
        throw std::out_of_range("ArcBullet distance " + std::to_string(distance) + " beyond its diameter " +
            std::to_string(2.0f * radius));
    }
}

void ArcBullet::OnShoot()
{
    // Half the chord over the radius gives the angle: radius 5 and distance 6 put the centre at
    // local (4, 0, 3), or (-4, 0, 3) when not clockwise.
    float a = std::asin(distance * 0.5f / radius);
    if (clockwise) {
        _rotateAxis = Engine::Math::kUp;
    } else {
        _rotateAxis = Engine::Math::kDown;
        a = Engine::Math::kPi - a;
    }
    _circleCenter = transform()->TransformPoint(Engine::Vector3(radius * std::cos(a), 0.0f, distance * 0.5f));
    _rotateAngle = 0.0f;
    _rotateSpeed = shootRealSpeed * 57.29578f / radius;
}

void ArcBullet::OnMove(float deltaTime)
{
    // Tested before moving, so the last step may pass maxAngle.
    if (_rotateAngle >= maxAngle) {
        ReturnToPool();
        return;
    }
    const float step = _rotateSpeed * deltaTime;
    transform()->RotateAround(_circleCenter, _rotateAxis, step);
    _rotateAngle += step;
}
