#pragma once
// The physics world behind Engine::Physics: the enabled colliders in registration order, a
// uniform grid over the ground plane (X and Z) as broad phase, and the trigger contacts. Each
// cell lists its solid colliders and its triggers apart: a solid mover only pairs with triggers,
// and queries that skip triggers never walk the bullets. Triggers on a layer that ignores itself
// (bullets) have a list of their own, which a mover of that layer passes over whole.
// Transforms report their changes; the world brings the moved colliders up to date before
// every query, so queries always see the transforms as they are at the call.
#include "engine/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ListArena.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <span>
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
    // The answer lives until the next call into the world.
    std::span<const int> GatherSolids(const Bounds& area, const Collider* self);
    const WorldShape& ShapeOf(int slot) const { return _shapes[static_cast<size_t>(slot)]; }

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
        Bounds aabb;
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1; // cells held, x1 < x0 when none
        bool oversized = false;
        uint8_t kind = 0; // the cell lists it is in (Kind)
        uint32_t objectIndex = 0; // the object's place in the object table
        uint32_t objectGeneration = 0; // and its generation there
        int nextOnObject = -1; // the next enabled collider of the same object
    };
    // What the broad phase reads of every candidate, apart from the rest of the slot so that a
    // walk through crowded cells stays in few cache lines.
    struct Hot {
        Vector3 lo{0.0f}; // the bounds' corners
        Vector3 hi{-1.0f};
        uint32_t stamp = 0;
        int layer = 0; // the object's: a change of the layer marks the slot
        uint32_t objectIndex = 0; // as the slot's: two colliders of one object never touch
        bool trigger = false; // kept with the shape: a change of the flag marks the slot
        Collider* collider = nullptr; // as the slot's, for the answers
    };
    // A collider's entry in a cell: its layer beside its slot, so that a walk passes over the
    // colliders it cannot take (a bullet over the other bullets) without looking them up.
    struct Entry {
        int index;
        uint32_t bits; // LayerBits of the collider's layer
    };
    using EntryList = ListArena<Entry>::List;
    using SlotList = ListArena<int>::List;
    // A cell's lists: solids, triggers, and triggers on layers that ignore themselves.
    enum Kind : uint8_t { kSolid, kTrigger, kCrowd, kKinds };
    struct Cell {
        std::array<EntryList, kKinds> lists;
    };
    // The layers each of a cell's lists may hold (more after removals, cleared when it empties),
    // so that a walk skips lists that cannot hold what it looks for. Kept apart from the lists:
    // most cells a walk crosses hold nothing, and their masks share few cache lines.
    struct CellLayers {
        std::array<uint32_t, kKinds> lists{};
    };
    // Which of a cell's lists a walk reads.
    enum class Lists { Solids, Triggers, Both };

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
    static void OnLayerChanged(GameObject* object);
    // A layer as a cell-mask bit; a layer out of range matches every mask.
    static uint32_t LayerBits(int layer);
    // The layers a collider on `layer` touches.
    uint32_t CollidingLayers(int layer) const;
    // Marks the colliders on the object and below it.
    void MarkTree(const GameObject* object);
    // Marks the object's own enabled colliders.
    void MarkObject(const GameObject* object);
    void NextMovedRound();
    void UpdateSlot(int index);
    Kind KindOf(bool trigger, int layer) const;
    // Brings the triggers on `layer` to the lists its new self-collision asks for.
    void Regroup(int layer);
    void RemoveFromGrid(int index);
    void InsertInGrid(int index);
    // Room for the lists' entries and the passes' scratch lists, planned from the colliders
    // registered, so that they do not grow in the frames that follow.
    void PlanRoom();
    // The cell at grid coordinates inside the dense grid's bounds.
    size_t CellIndex(int x, int z) const { return static_cast<size_t>((x - _gridX0) * _gridDepth + (z - _gridZ0)); }
    Cell& CellAt(int x, int z) { return _grid[CellIndex(x, z)]; }
    // Where a slot's entry for cell (x, z) of its range is kept in _cellPlaces.
    static size_t PlaceInRange(int slot, const Slot& s, int x, int z);
    // Grows the dense grid to hold the cells; false when it would grow past its limit.
    bool CoverCells(int x0, int z0, int x1, int z1);
    // Whether the dense grid holds the cells already (the common case, without a call).
    bool GridHolds(int x0, int z0, int x1, int z1) const
    {
        return x0 >= _gridX0 && z0 >= _gridZ0 && x1 <= _gridX1 && z1 <= _gridZ1;
    }
    // Cells of a bounds; false when it is too big (or not finite) for the grid.
    bool CellRange(const Bounds& b, int maxCells, int& x0, int& z0, int& x1, int& z1) const;
    // The colliders whose bounds meet `area` and that `keep` takes, in registration order when
    // `ordered`.
    // Only lists that may hold one of `layers` are walked; `keep` has the last word. `own`, a
    // slot whose bounds are `area`, lends its cells when it is in the grid.
    template <class Keep>
    void Gather(const Bounds& area, Lists lists, uint32_t layers, std::vector<int>& out, bool ordered, Keep&& keep,
        const Slot* own = nullptr);
    void SortBySeq(std::vector<int>& v) const;
    bool Accepts(int index, int layerMask, bool hitTriggers) const;
    static bool Takes(Lists lists, bool trigger)
    {
        return lists == Lists::Both || (lists == Lists::Triggers) == trigger;
    }
    // A new stamp for a walk that visits each collider once.
    uint32_t NextStamp();
    bool LayersCollide(int a, int b) const;
    bool Touching(int a, int b) const;
    template <class F>
    void WalkRay(const Vector3& origin, const Vector3& direction, float maxDistance, F&& visit);
    // Calls visit(slot) for the cell's colliders not yet seen under the current stamp.
    template <class F>
    void VisitCellOnce(int x, int z, Lists lists, uint32_t layers, F&& visit);
    void Deliver(bool enter, ObjectId a, ObjectId b);
    void PushCell(EntryList& list, Entry e);
    void PushContact(int slot, int other);
    bool InContact(int a, int b) const;
    void AddContact(int a, int b);
    void RemoveContact(int a, int b);
    ContactChange ChangeOf(int a, int b) const;

    std::vector<Slot> _slots;
    std::vector<Hot> _hot; // by slot
    std::vector<WorldShape> _shapes; // by slot, apart from the slots for the narrow phase's walks
    std::vector<uint64_t> _seqs; // by slot, the registration numbers, for sorting in few cache lines
    // By slot, what waits for the slot's collider (Dirty bits; none for a free slot), apart from
    // the slots so that marking a moved tree and starting a pass touch few cache lines.
    enum Dirty : uint8_t { kDirtyBounds = 1, kDirtyContacts = 2 };
    std::vector<uint8_t> _dirty;
    // By slot, the trigger pass in which its new contacts were looked for; only that pass reads it.
    std::vector<uint32_t> _pairedPass;
    std::vector<int> _free;
    // By object-table index of a game object, its first enabled collider's slot (-1: none), so
    // that a moved tree is marked without visiting its other components.
    std::vector<int> _objectSlots;
    uint64_t _nextSeq = 1;
    int _activeCount = 0;
    // Dense cells over the area used so far (x major); cells keep their room when emptied.
    std::vector<Cell> _grid;
    std::vector<CellLayers> _gridLayers; // by cell, as _grid
    ListArena<Entry> _cellItems; // the cells' lists
    // By slot, for each cell of its range (x major), its place in that cell's list, so that it
    // leaves a cell without a search: a fixed stretch per slot, as wide as the widest range.
    std::vector<int> _cellPlaces;
    int _gridX0 = 0, _gridZ0 = 0, _gridX1 = -1, _gridZ1 = -1; // x1 < x0 while there is none
    int _gridDepth = 0;
    std::vector<int> _oversized;
    // Per object-table index, the round of refreshes in which its transform's tree was marked.
    struct MovedMark {
        uint32_t round = 0;
        uint32_t generation = 0;
    };
    std::vector<MovedMark> _movedMark;
    uint32_t _movedRound = 1;
    bool _movedInRound = false; // a tree was marked since the last refresh

    std::vector<int> _dirtyBp;
    std::vector<int> _dirtyTrig;
    std::vector<int> _candidates;
    std::vector<int> _passMoved;
    std::vector<int> _solidsFound; // GatherSolids' answer
    uint32_t _stamp = 0;
    uint32_t _pass = 0;
    // Per slot, the slots it is in contact with (each contact listed on both sides).
    std::vector<SlotList> _contacts;
    ListArena<int> _contactItems;
    // Reused by each trigger pass (no pass runs inside another's callbacks).
    std::vector<ContactChange> _ended;
    std::vector<ContactChange> _begun;
    std::array<uint32_t, 32> _ignoreMatrix{};
    bool _broadPhase = true;
    bool _queriesHitTriggers = true;
    bool _hooked = false;
    bool _delivering = false;
    // A power of two, so that scaling by its inverse is exact and cheaper than a division.
    static constexpr float _cellSize = 4.0f;
    static constexpr float _perCell = 1.0f / _cellSize;
};

} // namespace Engine
