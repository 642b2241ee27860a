#pragma once
// A blast: hits and knocks back every acceptable unit it can see within its radius (walls stop it),
// may repeat itself on the logic clock, may leave lingering damage, and completes after its
// duration of real time.
#include "framework/effect/GameShootEffect.h"
#include "hero/bulleteffect/BulletEffect.h"

class BulletEffectBoom : public BulletEffect {
    QV_COMPONENT(BulletEffectBoom, BulletEffect, "BulletEffectBoom")

public:
    float boomRadius = 0.0f;
    float boomDurationTime = 0.0f;
    Game::GameShootEffect bombEffects;
    float beatBackDistance = 0.0f;
    float beatBackSpeed = 15.0f;
    float beatBackHeightMin = 0.3f;
    int dotCount = 0;
    float dotInterval = 0.0f;
    int dotIntervalKey = 0;
    Engine::Ref<Engine::GameObject> dotEffect;
    QV_FIELDS(nextEffectPrefab, boomRadius, boomDurationTime, bombEffects, beatBackDistance, beatBackSpeed,
        beatBackHeightMin, dotCount, dotInterval, dotIntervalKey, dotEffect)

    void InternalDoEffect(const Engine::GameObject* effectPrefab, const Engine::Vector3& pos,
        const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra) override;

protected:
    void _doEffect(float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;

private:
    // (boomEnhance + 1000) / 1000 with an enhancement, else 1.
    static float _enlargement(const BulletExtraInfo::Ptr& extra);
    void _hit(Engine::GameObject* unit, const Engine::Vector3& center, const Engine::Vector3& v, int obstacleLayer);
};
