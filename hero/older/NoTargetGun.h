#pragma once
// An older gun that shoots a pooled bullet straight along its muzzle, at no target.
#include "hero/older/BaseGun.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

class IBullet;

class NoTargetGun : public BaseGun {
    QV_COMPONENT(NoTargetGun, BaseGun, "NoTargetGun")

public:
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Engine::GameObject> bulletPrefab;
    float damage = 0.0f;
    QV_FIELDS(muzzle, player, bulletPrefab, damage)

    void Shoot() override;
    void StopShoot() override;

private:
    IBullet* _bullet = nullptr;
    Engine::Ref<Engine::GameObject> _bulletObject;
};
