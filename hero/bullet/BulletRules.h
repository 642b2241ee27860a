#pragma once
// Steps the bullet kinds share: the speed raised by a global value, the single-instance rule for
// hit effects, hit effects on a target, bursts left at an obstacle, layer tests, and the return to
// the pool that ends every bullet.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/gun/ShootTarget.h"

#include <vector>

namespace Game {

class BulletRules {
public:
    using Prefabs = std::vector<Engine::Ref<Engine::GameObject>>;

    // speed, or speed x (G / 1000 + 1) with G the global value under key when key is above 0.
    static float RealSpeed(float speed, int globalValueKey);
    // One live instance of each hit effect per enemy.
    static void RegisterHitEffects(const Prefabs& bombPrefabs);
    static void ShowHitEffects(const Prefabs& bombPrefabs, Engine::GameObject* target, const Engine::Vector3& pos);
    // Pooled bursts at pos, each back in its pool after its particles' duration of real time.
    static void ObstacleBursts(const Prefabs& obstacleBombPrefabs, const Engine::Vector3& pos);
    static bool InLayerMask(const Engine::GameObject* obj, int mask);
    // The direction with its vertical component dropped, normalised (zero stays zero).
    static Engine::Vector3 Flat(const Engine::Vector3& v);
    static void ReturnToPool(Engine::GameObject* bullet);
    // Normalised linear interpolation of rotations, t clamped to 0..1, along the shorter way.
    static Engine::Quaternion Nlerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float t);
    // Headings compare equal when they are the same rotation up to float noise.
    static bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b);

    // Last contact actions, which decide the reduction table a hit uses.
    static constexpr int kReductionNone = 0;
    static constexpr int kReductionRedirect = 1;
    static constexpr int kReductionThrow = 2;
    // damage after the shot's pierce or redirect reduction, as the last contact action says.
    static float ReducedDamage(float damage, int lastAction, const BulletExtraInfo* extra);
    // The nearest acceptable unit within radius of center (horizontally, with a clear line), other
    // than the one hit last; its transform, or null.
    static Engine::Transform* SearchRedirectTarget(const Engine::Vector3& center, float radius, int obstacleLayer,
        const Engine::GameObject* lastDamageObject, const Gun::ShootCheckTarget& checkFunc);
};

} // namespace Game
