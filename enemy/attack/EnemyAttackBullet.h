#pragma once
// The ranged monster attack and the contract between any shooter and the ground marker that
// predicts its shots, with the spread formulas shooters and markers share.
#include "enemy/attack/EnemyAttack.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <vector>

namespace Skill {
class BuffOwner;
}

class EnemyAttackBullet : public EnemyAttack {
    QV_COMPONENT(EnemyAttackBullet, EnemyAttack, "EnemyAttackBullet")

public:
    class IEnemyAttackWarn {
    public:
        virtual ~IEnemyAttackWarn() = default;
        // Lays the marker out for a shot from muzzle by the shooter whose buffs are self; called
        // again in every step while the marker follows, so it must be repeatable.
        virtual void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) = 0;
        // One shot at each listed marker; null: one shot at the marker itself.
        virtual const std::vector<Engine::Ref<Engine::GameObject>>* GetMultAttackWarns() const { return nullptr; }
    };

    // Direction i of count spread over angle degrees around d (yaw only); a single shot keeps d.
    static Engine::Vector3 SpreadAngleDirection(const Engine::Vector3& d, float angle, int count, int i);
    // Sideways offset i of count spread over width across d; a single shot stays on the line.
    static Engine::Vector3 SpreadSideOffset(const Engine::Vector3& d, float width, int count, int i);
    // The first component of the object implementing the marker contract, or null.
    static IEnemyAttackWarn* FindWarn(const Engine::GameObject* marker);
};
