/*
 * Handles the moment a bullet or pellet hits. Push-back is not passed to the damage callback:
 * _setBeatBack leaves it in the global GameGlobalParam just before damageFunc runs, and
 * BeatBackReset clears the flag when the handler ends. Pellet hits then go on to damage triggers
 * and blast effects, which need the hero to exist still.
 */
#include "hero/gun/ShotHitInfo.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/buff/PlayerBuffs.h"

namespace Gun {

namespace {

// Clears the push-back however the damage call ends.
struct BeatBackReset {
    // Only the flag is cleared; the speed and force keep their last values and mean nothing while
    // beatBack is false.
    ~BeatBackReset() { GameGlobalParam::getInstance()->beatBack = false; }
};

} // namespace

void ShotHitInfo::_setBeatBack(const Engine::GameObject* target, const Engine::Vector3& forceDirection) const
{
    if (beatBackLength <= 0.0f || target == nullptr) {
        return;
    }
    const Engine::Vector3 hitPos = target->transform()->position();
    const Engine::Vector3 start(hitPos.x, muzzleY, hitPos.z);
    float len = beatBackLength * GameGlobalParam::GetBeatBackForceRatio(target);
    Engine::RaycastHit hit;
    // The push ends at the first obstacle: a length of 3 with a wall 1.2 away becomes 1.2. The ray
    // starts above or below the target at muzzle height.
    if (Engine::Physics::Raycast(start, forceDirection, hit, len, obstacleLayer)) {
        len = Engine::Math::Distance(start, hit.point);
    }
    if (len > 0.0f) {
        GameGlobalParam& g = *GameGlobalParam::getInstance();
        g.beatBack = true;
        g.beatBackSpeed = beatBackSpeed;
        g.beatBackForce = forceDirection * len;
    }
}

void ShotHitInfo::OnBulletHit(
    Engine::GameObject* target, float damage, int accuracy, int style, const Engine::Vector3& direction) const
{
    // Declared before the push-back is set, so its destructor runs after the damage call, even if
    // that throws.
    const BeatBackReset reset;
    _setBeatBack(target, Engine::Math::Normalize(Engine::Vector3(direction.x, 0.0f, direction.z)));
    if (damageFunc) {
        damageFunc(target, damage, accuracy, style);
    }
}

void ShotHitInfo::OnPelletHit(
    Engine::GameObject* target, float damage, int accuracy, int style, const Engine::Vector3& direction) const
{
    const BeatBackReset reset;
    // Kept across the damage call: a kill may take the enemy's object away.
    const Engine::Ref<Engine::GameObject> hit(target);
    // Read before the damage call, because the blasts below need the spot even when the target is
    // gone.
    const Engine::Vector3 hitPos = target != nullptr ? target->transform()->position() : Engine::Vector3(0.0f);
    // The direction is used as given, without flattening or normalising, so the caller must pass a
    // unit vector.
    _setBeatBack(target, direction);
    if (damageFunc) {
        damageFunc(target, damage, accuracy, style);
    }
    if (!owner) {
        return;
    }
    if (hit && buffs != nullptr) {
        using Time = Skill::BuffOwner::TriggerBuffTime;
        if (const EnemyAttack* brain = hit->GetComponentInChildren<EnemyAttack>(true)) {
            buffs->CaculateTriggerTime(Time::Time_Damage, brain->buffOwner.get(), actIndex);
        }
        // Checked again because the first trigger may itself have destroyed the target.
        if (hit) {
            if (const EnemyAttackSkill* boss = hit->GetComponentInChildren<EnemyAttackSkill>(true)) {
                buffs->CaculateTriggerTime(Time::Time_Damage, boss->buffOwner.get(), actIndex);
            }
        }
    }
    if (bombPrefabs == nullptr) {
        return;
    }
    const Engine::Vector3 at(hitPos.x, muzzleY, hitPos.z);
    for (const auto& prefab : *bombPrefabs) {
        if (!prefab) {
            continue;
        }
        Engine::GameObject* effect = Engine::Instantiate(prefab.get(), at, Engine::Math::Identity());
        const Engine::ParticleSystem* ps = effect->GetComponent<Engine::ParticleSystem>();
        // The effect is destroyed after its particle duration, or with a delay of zero if it has
        // no particle system.
        Engine::Destroy(effect, ps != nullptr ? ps->duration : 0.0f);
    }
}

} // namespace Gun
