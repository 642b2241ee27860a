#pragma once
// The physics world behind Engine::Physics: the enabled colliders in registration order, a
// uniform grid over the ground plane (X and Z) as broad phase, and the trigger contacts.
// Transforms report their changes; the world brings the moved colliders up to date before
// every query, so queries always see the transforms as they are at the call.
#include "engine/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void MarkDirty(int slot);

    // Brings moved colliders up to date.
    void Refresh();
    // Refresh, then delivers the trigger contacts that began or ended since the last pass.
    void StepTriggers();

    int Overlap(const WorldShape& shape, int layerMask, bool hitTriggers, std::span<Collider*> results);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
        RaycastHit& hit);
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
        std::span<RaycastHit> results);
    // Solid colliders whose bounds meet `area`, other than those on `self`'s object or below it
    // and those whose layer does not collide with self's, in registration order. Call Refresh first.
    void GatherSolids(const Bounds& area, const Collider* self, std::vector<int>& out);
    const WorldShape& ShapeOf(int slot) const { return _slots[static_cast<size_t>(slot)].shape; }

    void SetBroadPhaseEnabled(bool enabled) { _broadPhase = enabled; }
    bool broadPhaseEnabled() const { return _broadPhase; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    int activeCount() const { return _activeCount; }
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

private:
    struct Slot {
        Collider* collider = nullptr; // null: free
        GameObject* object = nullptr; // the collider's, for its layer
        ObjectId id;
        uint64_t seq = 0;
        WorldShape shape;
        Bounds aabb;
        Vector3 lo{0.0f}; // the bounds' corners, for the broad phase's tests
        Vector3 hi{-1.0f};
        bool trigger = false; // kept with the shape: a change of the flag marks the slot
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1; // cells held, x1 < x0 when none
        bool oversized = false;
        bool bpDirty = false;
        bool trigDirty = false;
        uint32_t stamp = 0;
        uint32_t movedPass = 0;
        uint32_t pairedPass = 0; // its new contacts were looked for in this pass
    };
    // A contact that began or ended in a pass, keyed by the two registration numbers (lower first)
    // so that delivery follows registration order.
    struct ContactChange {
        uint64_t seqA;
        uint64_t seqB;
        ObjectId idA;
        ObjectId idB;
        bool operator<(const ContactChange& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
    };

    PhysicsWorld() = default;
    static void OnTransformChanged(Transform* transform);
    void MarkTree(const GameObject* object);
    void UpdateSlot(int index);
    void RemoveFromGrid(int index);
    void InsertInGrid(int index);
    static int64_t CellKey(int x, int z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }
    // Cells of a bounds; false when it is too big (or not finite) for the grid.
    bool CellRange(const Bounds& b, int maxCells, int& x0, int& z0, int& x1, int& z1) const;
    // The colliders whose bounds meet `area` and that `keep` takes, in registration order when
    // `ordered`.
    template <class Keep>
    void Gather(const Bounds& area, std::vector<int>& out, bool ordered, Keep&& keep);
    void SortBySeq(std::vector<int>& v) const;
    bool Accepts(const Slot& s, int layerMask, bool hitTriggers) const;
    bool LayersCollide(int a, int b) const;
    bool Touching(int a, int b) const;
    template <class F>
    void WalkRay(const Vector3& origin, const Vector3& direction, float maxDistance, F&& visit);
    // Calls visit(slot) for the cell's colliders not yet seen under the current stamp.
    template <class F>
    void VisitCellOnce(int64_t key, F&& visit);
    void Deliver(bool enter, ObjectId a, ObjectId b);
    bool InContact(int a, int b) const;
    void AddContact(int a, int b);
    void RemoveContact(int a, int b);
    ContactChange ChangeOf(int a, int b) const;

    std::vector<Slot> _slots;
    std::vector<int> _free;
    uint64_t _nextSeq = 1;
    int _activeCount = 0;
    std::unordered_map<int64_t, std::vector<int>> _cells;
    std::vector<int> _oversized;
    bool _anyInGrid = false;
    int _gridX0 = 0, _gridZ0 = 0, _gridX1 = 0, _gridZ1 = 0; // cells ever used
    std::vector<ObjectId> _moved;
    bool _allMoved = false;
    std::vector<int> _dirtyBp;
    std::vector<int> _dirtyTrig;
    std::vector<int> _candidates;
    std::vector<int> _passMoved;
    uint32_t _stamp = 0;
    uint32_t _pass = 0;
    // Per slot, the slots it is in contact with (each contact listed on both sides). The lists
    // outlive their slot's collider, so a reused slot finds its storage ready.
    std::vector<std::vector<int>> _contacts;
    // Reused by each trigger pass (no pass runs inside another's callbacks).
    std::vector<ContactChange> _ended;
    std::vector<ContactChange> _begun;
    std::array<uint32_t, 32> _ignoreMatrix{};
    bool _broadPhase = true;
    bool _queriesHitTriggers = true;
    bool _hooked = false;
    bool _delivering = false;
    float _cellSize = 2.0f;
};

} // namespace Engine
