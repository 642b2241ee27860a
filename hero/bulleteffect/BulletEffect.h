#pragma once
// The area part of an explosive shot: an effect object created (never pooled) where a mine, a
// blast bullet or a lobbed bullet goes off. It keeps the shot's damage, callbacks and modifiers,
// and when it completes starts the next effect of its chain with them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/gun/ShootTarget.h"

class BulletEffect : public Engine::Component {
    QV_COMPONENT(BulletEffect, Engine::Component, "BulletEffect")

public:
    Engine::Ref<Engine::GameObject> nextEffectPrefab;
    QV_FIELDS(nextEffectPrefab)

    // A new instance of effectPrefab at pos, set off when it carries an effect.
    static void DoEffect(const Engine::GameObject* effectPrefab, const Engine::Vector3& pos,
        const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra);

    virtual void InternalDoEffect(const Engine::GameObject* effectPrefab, const Engine::Vector3& pos,
        const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra);

protected:
    virtual void _doEffect(float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) = 0;
    void _onEffectComplete();

    // The accuracy and style every hit of the shot carries.
    int _accuracy() const { return _extra ? _extra->accuracy : 0; }
    int _style() const { return _extra ? _extra->style : 0; }

    float _damage = 0.0f;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
};
