/*
 * Lays one sub-marker per expected bullet line: OnAttackWarn walks the angles, _layDistance the
 * sideways offsets within each angle, and _layOne places a marker and passes the warning on to it.
 * They share _attackWarnCount, which restarts at each layout and serves both as the index of the
 * next marker to reuse and as the number Trim keeps. Three angles with two offsets each use six
 * markers.
 */
#include "enemy/warning/WarnGroup.h"

#include "enemy/warning/WarnPool.h"
#include "engine/Transform.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>

QV_REGISTER_TYPE(WarnGroup)

void WarnGroup::OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target)
{
    if (muzzle == nullptr) {
        return;
    }
    using Type = Skill::BuffOwner::BuffTypeDef;
    _attackWarnCount = 0;
    // Copied before any line is laid, since _layOne moves the group for a while and a muzzle
    // attached under it would move along.
    const Engine::Vector3 p = muzzle->position();
    const Engine::Vector3 forward = muzzle->forward();
    // Rounded up, so a buff value of 2.1 lays three directions; zero or less falls back to the
    // single straight one.
    const int a = static_cast<int>(std::ceil(self.GetBuffValue(Type::Type_MultShootAngle, 0.0f)));
    if (a <= 0 || !bulletCanMultShootAngle) {
        _layDistance(self, p, Engine::Math::Normalize(forward), target);
    } else {
        const float spread = self.GetBuffParam(Type::Type_MultShootAngle, 0.0f);
        for (int i = 0; i < a; ++i) {
            _layDistance(self, p, EnemyAttackBullet::SpreadAngleDirection(forward, spread, a, i), target);
        }
    }
    WarnPool::Trim(_attackWarnInsts, _attackWarnCount);
}

void WarnGroup::_layDistance(
    Skill::BuffOwner& self, const Engine::Vector3& p, const Engine::Vector3& d, Engine::Transform* target)
{
    using Type = Skill::BuffOwner::BuffTypeDef;
    const int m = static_cast<int>(std::ceil(self.GetBuffValue(Type::Type_MultShootDistance, 0.0f)));
    if (m <= 0 || !bulletCanMultShootDistance) {
        _layOne(self, p, d, target);
        return;
    }
    const float width = self.GetBuffParam(Type::Type_MultShootDistance, 0.0f);
    for (int i = 0; i < m; ++i) {
        _layOne(self, p + EnemyAttackBullet::SpreadSideOffset(d, width, m, i), d, target);
    }
}

void WarnGroup::_layOne(
    Skill::BuffOwner& self, const Engine::Vector3& p, const Engine::Vector3& d, Engine::Transform* target)
{
    Engine::GameObject* sub = WarnPool::Next(_attackWarnInsts, _attackWarnCount, attackWarnPrefab.get(), nullptr);
    if (sub == nullptr) {
        // The count stays as it was, so the next line tries the same index again and the list
        // keeps no gap.
        return;
    }
    ++_attackWarnCount;
    Engine::Transform* group = transform();
    const Engine::Vector3 ownPosition = group->position();
    const Engine::Quaternion ownRotation = group->rotation();
    const Engine::Quaternion facing = Engine::Math::LookRotation(d, Engine::Math::kUp);
    // A nested marker expects a muzzle transform, so the group itself stands in for one at p
    // facing d, and takes its own pose back after the call.
    group->SetPositionAndRotation(p, facing);
    sub->transform()->SetPositionAndRotation(p, facing);
    if (EnemyAttackBullet::IEnemyAttackWarn* nested = EnemyAttackBullet::FindWarn(sub)) {
        nested->OnAttackWarn(self, group, target);
    }
    group->SetPositionAndRotation(ownPosition, ownRotation);
}

void WarnGroup::OnDisable()
{
    WarnPool::Trim(_attackWarnInsts, 0);
    _attackWarnCount = 0;
}
