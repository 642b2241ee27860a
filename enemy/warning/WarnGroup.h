#pragma once
// A marker of one line per bullet the shooter will fire: its angle spread and, when asked, the
// sideways spread inside each angle. Sub-markers are reused from one layout to the next.
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <vector>

class WarnGroup : public Engine::Component, public EnemyAttackBullet::IEnemyAttackWarn {
    QV_COMPONENT(WarnGroup, Engine::Component, "WarnGroup")
    QV_FIELDS(attackWarnPrefab, attackWarnScale, bulletCanMultShootAngle, bulletCanMultShootDistance)

public:
    Engine::Ref<Engine::GameObject> attackWarnPrefab;
    // Kept for the templates; the group does not scale its lines.
    float attackWarnScale = 1.0f;
    bool bulletCanMultShootAngle = true;
    bool bulletCanMultShootDistance = false;

    void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) override;
    void OnDisable() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& attackWarnInsts() const { return _attackWarnInsts; }

private:
    void _layDistance(Skill::BuffOwner& self, const Engine::Vector3& p, const Engine::Vector3& d, Engine::Transform* target);
    void _layOne(Skill::BuffOwner& self, const Engine::Vector3& p, const Engine::Vector3& d, Engine::Transform* target);

    std::vector<Engine::Ref<Engine::GameObject>> _attackWarnInsts;
    int _attackWarnCount = 0;
};
