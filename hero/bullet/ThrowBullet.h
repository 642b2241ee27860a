#pragma once
// Lobbed bullets. For now only the description of a bullet released where another one ends on
// the ground or an obstacle, which straight bullets use too.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

class ThrowBullet {
public:
    class GroundCreateBullet {
        QV_TYPE_NAME("ThrowBullet.GroundCreateBullet")

    public:
        Engine::Ref<Engine::GameObject> bulletPrefab;
        // A child of the releasing bullet: where the released one starts and where it faces.
        Engine::Ref<Engine::Transform> fireTransform;
        float damageRatio = 1.0f;
        bool reverseBulletRotation = true;
        QV_JSON(GroundCreateBullet, bulletPrefab, fireTransform, damageRatio, reverseBulletRotation)
    };
};
