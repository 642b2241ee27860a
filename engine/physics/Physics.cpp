/*
 * Forwards static queries and settings to the single PhysicsWorld, turning the trigger choice into
 * a plain bool on the way. Ray and line casts for one hit funnel into one Raycast overload, and
 * the overlap queries differ in the WorldShape they build. LoadSettings resolves names through
 * LayerMask as it runs, so layers must be renamed before it is called.
 */
#include "engine/physics/Physics.h"

#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

bool HitTriggers(QueryTriggerInteraction q)
{
    return q == QueryTriggerInteraction::UseGlobal ? PhysicsWorld::Get().queriesHitTriggers()
                                                   : q == QueryTriggerInteraction::Collide;
}

} // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI triggers)
{
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(
    const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers)
{
    // On a miss `hit` keeps what the caller had in it.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers)
{
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

// When the buffer is too short it holds the earliest registered colliders, not the nearest. A
// count equal to its size may mean that more were crossed.
int Physics::RaycastNonAlloc(
    const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask, QTI triggers)
{
    return PhysicsWorld::Get().RaycastAll(
        ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(triggers), results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI triggers)
{
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI triggers)
{
    const Vector3 d = end - start;
    // The world normalises `d`, so the length travels separately: (0,0,0) to (3,0,4) casts 5
    // units. Equal ends give a zero direction and no hit.
    return Raycast(start, d, hit, glm::length(d), layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QTI triggers)
{
    // One entry is needed, as Overlap returns 0 at once for an empty buffer.
    Collider* one[1];
    return OverlapSphereNonAlloc(center, radius, one, layerMask, triggers) > 0;
}

int Physics::OverlapSphereNonAlloc(
    const Vector3& center, float radius, std::span<Collider*> results, int layerMask, QTI triggers)
{
    return PhysicsWorld::Get().Overlap(WorldShape::Sphere(center, radius), layerMask, HitTriggers(triggers), results);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
    const Quaternion& orientation, int layerMask, QTI triggers)
{
    return PhysicsWorld::Get().Overlap(
        WorldShape::Box(center, halfExtents, orientation), layerMask, HitTriggers(triggers), results);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
    std::span<Collider*> results, int layerMask, QTI triggers)
{
    return PhysicsWorld::Get().Overlap(
        WorldShape::Capsule(point0, point1, radius), layerMask, HitTriggers(triggers), results);
}

// Called from a contact callback, this still refreshes moved colliders but leaves their contacts
// to the next pass.
void Physics::SyncTransforms() { PhysicsWorld::Get().StepTriggers(); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

// False for an index out of range, since such layers collide with everything.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::LoadSettings(const Json& settings)
{
    const auto it = settings.find("physics.ignoreLayerCollisions");
    if (it == settings.end()) {
        return;
    }
    const auto layerOf = [](const Json& j) {
        if (j.is_number_integer()) {
            // Read as 64 bits so the range test comes before narrowing: 4294967304 cut to 32 bits
            // would pass as layer 8.
            const auto n = j.get<int64_t>();
            return n >= 0 && n < LayerMask::kLayerCount ? static_cast<int>(n) : -1;
        }
        return j.is_string() ? LayerMask::NameToLayer(j.get<std::string>()) : -1;
    };
    if (!it->is_array()) {
        Debug::LogError("physics.ignoreLayerCollisions is not a list of layer pairs");
        return;
    }
    for (const Json& pair : *it) {
        // The size is checked before indexing; a malformed entry becomes -1 and is reported like
        // an unknown layer.
        const int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
        const int b = pair.is_array() && pair.size() == 2 ? layerOf(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Debug::LogError("physics.ignoreLayerCollisions: not a pair of known layers: " + pair.dump());
            continue;
        }
        // Adds to the pairs already ignored; loading a shorter list later restores none. The order
        // within a pair does not matter.
        IgnoreLayerCollision(a, b, true);
    }
}

void Physics::SetBroadPhaseEnabled(bool enabled) { PhysicsWorld::Get().SetBroadPhaseEnabled(enabled); }

} // namespace Engine
