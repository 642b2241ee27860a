#pragma once
// Physics queries against the enabled colliders, at the transforms as they are at the call, in
// single precision.
//
// Order: overlap and all-hits results come in collider registration order (the order in which
// the colliders were enabled; a re-enabled collider goes to the end). A first-hit ray cast
// reports the nearest hit; equal distances go to the earlier registered collider.
// Masks: a query that names none uses kDefaultQueryLayers (every layer but "Ignore").
// Triggers: included unless the query or queriesHitTriggers says otherwise.
// Buffers: results go into the caller's buffer; what does not fit is left out silently.
// Rays: the direction is normalised; a zero direction hits nothing. A ray that starts inside a
// collider does not hit that collider.
//
// Trigger contacts: after every physics step (and at SyncTransforms), each pair of colliders
// of which at least one is a trigger and that began to overlap gets OnTriggerEnter, and each
// that stopped overlapping OnTriggerExit, once, on the enabled components of both objects
// (exits first, then enters, each in registration order of the pair). Placing an object
// (a teleport) counts like any move. Disabling or destroying a collider drops its contacts
// without exit calls.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>

namespace Engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int kDefaultQueryLayers = LayerMask::kDefaultQueryLayers;
    static constexpr int kAllLayers = LayerMask::kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
        float maxDistance = kInfinity, int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
        int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);
    // Every collider the ray crosses, each once, at its first crossing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
        int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);
    // A ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultQueryLayers,
        QTI triggers = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
        int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);

    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kDefaultQueryLayers,
        QTI triggers = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
        int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
        const Quaternion& orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f), int layerMask = kDefaultQueryLayers,
        QTI triggers = QTI::UseGlobal);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
        std::span<Collider*> results, int layerMask = kDefaultQueryLayers, QTI triggers = QTI::UseGlobal);

    // Brings every moved collider up to date and delivers the trigger contacts that began or
    // ended since the last physics step, now. Call it after placing objects when their
    // contacts are wanted before the next physics step.
    static void SyncTransforms();

    // Whether queries that say nothing about triggers include them (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Colliders on these two layers never block character controllers nor touch as triggers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Project settings: "physics.ignoreLayerCollisions" lists pairs of layers (names or numbers)
    // whose colliders never meet. A pair naming an unknown layer is logged and skipped.
    static void LoadSettings(const Json& settings);
    // Off, every query tests every collider (measurements and cross-checks); results are the same.
    static void SetBroadPhaseEnabled(bool enabled);
};

} // namespace Engine
