/*
 * Holds no state of its own: bullets pass in their prefabs, masks and modifiers, and act on what
 * comes back. A bullet registers its hit effects when it wakes and asks for its scaled speed when
 * it is shot. On contact it uses the layer test, the reduced damage, the effects and the search
 * for another unit to pursue. The rotation helpers serve bullets that steer in flight.
 */
#include "hero/bullet/BulletRules.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GameObjectRuleSingle.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "skill/global/BuffGlobalValueMgr.h"

#include <cmath>

namespace Game {

float BulletRules::RealSpeed(float speed, int globalValueKey)
{
    if (globalValueKey <= 0) {
        return speed;
    }
    const float g = Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(globalValueKey);
    // The global value counts in thousandths: 250 makes a speed of 20 into 25, 0 leaves it alone
    // and -1000 stops the bullet.
    return speed * (g / 1000.0f + 1.0f);
}

void BulletRules::RegisterHitEffects(const Prefabs& bombPrefabs)
{
    for (const auto& prefab : bombPrefabs) {
        if (const Engine::GameObject* p = prefab.get()) {
            Utility::GameObjectPool::AddEffectRule(p, &Utility::GameObjectRuleSingle::CreateGameObjectRule);
        }
    }
}

void BulletRules::ShowHitEffects(const Prefabs& bombPrefabs, Engine::GameObject* target, const Engine::Vector3& pos)
{
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        return;
    }
    for (const auto& prefab : bombPrefabs) {
        if (const Engine::GameObject* p = prefab.get()) {
            registry->OnEnemyHitEffect(target, p, pos);
        }
    }
}

void BulletRules::ObstacleBursts(const Prefabs& obstacleBombPrefabs, const Engine::Vector3& pos)
{
    for (const auto& prefab : obstacleBombPrefabs) {
        Engine::GameObject* burst = Utility::GameObjectPool::Fetch(prefab.get());
        if (burst == nullptr) {
            continue;
        }
        burst->transform()->SetPosition(pos);
        const Engine::ParticleSystem* particles = burst->GetComponent<Engine::ParticleSystem>();
        // A burst with no particle system on its own object gets a duration of 0, so its return is
        // due without any wait.
        const float duration = particles != nullptr ? particles->duration : 0.0f;
        // Fires once, from the burst's own component: the object is still there, going or not.
        Utility::GameUnscaledCallback::DelayCallback(
            burst, duration, [burst](bool destroyed) { Utility::GameObjectPool::Return(burst, destroyed); });
    }
}

bool BulletRules::InLayerMask(const Engine::GameObject* obj, int mask)
{
    // The range test must come before the shift, because shifting an int by a negative count or by
    // 32 and more is undefined. Layer 3 tests the bit worth 8.
    return obj != nullptr && obj->layer() >= 0 && obj->layer() < 32 && (mask & (1 << obj->layer())) != 0;
}

Engine::Vector3 BulletRules::Flat(const Engine::Vector3& v)
{
    return Engine::Math::Normalize(Engine::Vector3(v.x, 0.0f, v.z));
}

void BulletRules::ReturnToPool(Engine::GameObject* bullet) { Utility::GameObjectPool::Return(bullet); }

Engine::Quaternion BulletRules::Nlerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float t)
{
    t = Engine::Math::Clamp01(t);
    // q and -q are the same rotation, so a negative dot product means the blend would go the long
    // way round; flipping b avoids that.
    const Engine::Quaternion to = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + to * t);
}

bool BulletRules::SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit treats rotations within about 0.16 degrees as equal. The absolute value is there
    // because q and -q turn alike.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

float BulletRules::ReducedDamage(float damage, int lastAction, const BulletExtraInfo* extra)
{
    if (extra == nullptr) {
        return damage;
    }
    // Just one reduction applies, picked by the last action and fed with that action's own count.
    // An id below 1 means no reduction, and damage comes back unchanged.
    if (lastAction == kReductionThrow && extra->throwDamageReductionId >= 1) {
        BulletExtraInfo::ApplyDamageReduction(extra->throwDamageReductionId, extra->throwTickCount, damage);
    } else if (lastAction == kReductionRedirect && extra->redirectDamageReductionId >= 1) {
        BulletExtraInfo::ApplyDamageReduction(extra->redirectDamageReductionId, extra->redirectTickCount, damage);
    }
    return damage;
}

Engine::Transform* BulletRules::SearchRedirectTarget(const Engine::Vector3& center, float radius, int obstacleLayer,
    const Engine::GameObject* lastDamageObject, const Gun::ShootCheckTarget& checkFunc)
{
    Engine::Transform* best = nullptr;
    float bestSqr = 0.0f;
    const OverlapHits hits = OverlapHits::Sphere(center, radius, Engine::Physics::kAllLayers);
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* obj = collider->gameObject();
        // Leaving out the unit hit last keeps a redirected bullet from choosing it again at once.
        // An empty checkFunc accepts every unit here, whereas the bullets' own contact tests
        // reject everything without one.
        if (InLayerMask(obj, obstacleLayer) || obj == lastDamageObject || (checkFunc && !checkFunc(obj))) {
            continue;
        }
        Engine::Vector3 v = collider->transform()->position() - center;
        v.y = 0.0f;
        const float sqr = Engine::Math::SqrMagnitude(v);
        // A unit straight above or below center has no horizontal direction to cast along, so it
        // counts as visible. Otherwise the ray runs level at center's height and stops at the
        // unit's distance, so obstacles behind the unit don't matter.
        if (sqr > 0.0f && Engine::Physics::Raycast(center, v, std::sqrt(sqr), obstacleLayer)) {
            continue;
        }
        // Squared distances order units just as real ones do: 3 and 4 away compare as 9 and 16. On
        // a tie the first one found stays.
        if (best == nullptr || sqr < bestSqr) {
            best = collider->transform();
            bestSqr = sqr;
        }
    }
    return best;
}

} // namespace Game
