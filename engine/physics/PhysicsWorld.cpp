#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ShapeMath.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// A collider spanning more cells than this is tested by every query instead.
constexpr int kMaxCellsPerCollider = 64;
constexpr size_t kPlacesPerSlot = kMaxCellsPerCollider;
// A query area spanning more cells than this tests every collider.
constexpr int kMaxQueryCells = 1024;
// The dense grid grows to at most this many cells (512 m square at 2 m); colliders beyond it
// are tested by every query, as the oversized ones are.
constexpr int64_t kMaxGridCells = 256 * 256;
// Entries planned per registered collider in the cells' lists and in the contact lists: a
// small collider covers up to four cells and a bullet touches a few monsters; a list's room is
// up to twice its entries, and a packing's target doubles the buffers again.
constexpr size_t kCellEntriesPerCollider = 12;
constexpr size_t kContactsPerCollider = 16;
constexpr size_t kListsBase = 512;
// Cells added around the used area when the grid grows, so that it grows seldom.
constexpr int kGridMargin = 8;

// The shape's bounds as WorldShape::aabb gives them, without its calls for the capsules (and
// spheres) that most colliders and queries are: the same operations in the same order.
inline Bounds BoundsOf(const WorldShape& s)
{
    if (s.kind != WorldShape::Kind::Capsule) {
        return s.aabb();
    }
    const Vector3 r(s.radius);
    const Vector3 lo = glm::min(s.p0, s.p1) - r;
    const Vector3 hi = glm::max(s.p0, s.p1) + r;
    Bounds b;
    b.extents = (hi - lo) * 0.5f;
    b.center = lo + b.extents;
    return b;
}

// Asks for the first `lines` cache lines of an object that will be read soon (a collider: its
// kind and its own fields).
inline void PrefetchLines(const void* object, int lines)
{
    const char* const at = static_cast<const char*>(object);
    for (int i = 0; i < lines; ++i) {
        __builtin_prefetch(at + 64 * i);
    }
}

// Room for `n` entries, doubling.
template <class T>
void PlanFor(std::vector<T>& v, size_t n)
{
    if (v.capacity() < n) {
        v.reserve(std::max(n, v.capacity() * 2));
    }
}

// Contact lists are unordered sets: the last entry takes the dropped one's place.
void DropContact(ListArena<int>& items, ListArena<int>::List& list, int slot)
{
    const int* const first = items.At(list);
    const int* const it = std::find(first, first + list.size, slot);
    if (it != first + list.size) {
        items.EraseAt(list, static_cast<uint32_t>(it - first));
    }
}

} // namespace

PhysicsWorld& PhysicsWorld::Get()
{
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::OnTransformChanged(Transform* transform)
{
    PhysicsWorld& w = Get();
    if (w._activeCount == 0) {
        return;
    }
    const ObjectId id = transform->objectId();
    // Once per transform between two refreshes, however often it moves.
    if (id.index >= w._movedMark.size()) {
        w._movedMark.resize(std::max<size_t>(id.index + 1, w._movedMark.size() * 2));
    }
    // Keyed by generation too: a transform made in the place of a marked one is not marked yet.
    MovedMark& mark = w._movedMark[id.index];
    if (mark.round == w._movedRound && mark.generation == id.generation) {
        return;
    }
    const GameObject* object = transform->gameObject();
    if (object == nullptr) {
        return;
    }
    mark = MovedMark{w._movedRound, id.generation};
    w._movedInRound = true;
    // Marked now, while the moved tree is still in the cache: a collider that joins the tree
    // later is marked when it registers or when its transform is parented.
    w.MarkTree(object);
}

void PhysicsWorld::OnLayerChanged(GameObject* object)
{
    PhysicsWorld& w = Get();
    if (w._activeCount == 0) {
        return;
    }
    // The layer is the object's own: colliders below it keep theirs.
    w.MarkObject(object);
}

uint32_t PhysicsWorld::LayerBits(int layer)
{
    return layer >= 0 && layer < LayerMask::kLayerCount ? 1u << static_cast<unsigned>(layer) : ~0u;
}

uint32_t PhysicsWorld::CollidingLayers(int layer) const
{
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        return ~0u;
    }
    // A layer that ignores all the others still touches colliders on layers out of range.
    const uint32_t layers = ~_ignoreMatrix[static_cast<size_t>(layer)];
    return layers != 0 ? layers : ~0u;
}

void PhysicsWorld::Register(Collider* collider)
{
    if (collider->_slot >= 0) {
        return;
    }
    if (!_hooked) {
        _hooked = true;
        Transform::SetChangeListener(&PhysicsWorld::OnTransformChanged);
        GameObject::SetLayerListener(&PhysicsWorld::OnLayerChanged);
        Runtime::AddHook(HookPhase::FixedStep, [] { PhysicsWorld::Get().StepTriggers(); });
    }
    int index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<int>(_slots.size());
        _slots.emplace_back();
        _hot.emplace_back();
        _shapes.emplace_back();
        _seqs.emplace_back();
        _dirty.emplace_back();
        _pairedPass.emplace_back();
        _contacts.emplace_back();
        _cellPlaces.resize(_slots.size() * kPlacesPerSlot);
    }
    Slot& s = _slots[static_cast<size_t>(index)];
    s = Slot{};
    _hot[static_cast<size_t>(index)] = Hot{};
    _shapes[static_cast<size_t>(index)] = WorldShape{};
    _pairedPass[static_cast<size_t>(index)] = 0;
    _dirty[static_cast<size_t>(index)] = 0;
    s.collider = collider;
    s.object = collider->gameObject();
    s.id = collider->objectId();
    s.seq = _nextSeq++;
    _seqs[static_cast<size_t>(index)] = s.seq;
    s.objectIndex = s.object->objectId().index;
    s.objectGeneration = s.object->objectId().generation;
    _hot[static_cast<size_t>(index)].objectIndex = s.objectIndex;
    _hot[static_cast<size_t>(index)].collider = collider;
    if (s.objectIndex >= _objectSlots.size()) {
        _objectSlots.resize(std::max<size_t>(s.objectIndex + 1, _objectSlots.size() * 2), -1);
    }
    s.nextOnObject = _objectSlots[s.objectIndex];
    _objectSlots[s.objectIndex] = index;
    collider->_slot = index;
    ++_activeCount;
    PlanRoom();
    MarkDirty(index);
}

void PhysicsWorld::PlanRoom()
{
    // Taken in the frame that registers a collider, so that its cells and contacts, and the
    // passes that find them, do not allocate in a frame that makes nothing.
    const size_t colliders = static_cast<size_t>(_activeCount);
    _cellItems.Plan(colliders * kCellEntriesPerCollider + kListsBase);
    _contactItems.Plan(colliders * kContactsPerCollider + kListsBase);
    // Each contact is listed on both sides; the ends and beginnings of a pass are at most all.
    PlanFor(_ended, _contactItems.capacity() / 4);
    PlanFor(_begun, _contactItems.capacity() / 4);
    const size_t slots = _slots.size();
    for (std::vector<int>* v : {&_candidates, &_solidsFound, &_passMoved, &_free, &_oversized}) {
        PlanFor(*v, slots);
    }
    // A slot left and taken again before a refresh is listed twice.
    PlanFor(_dirtyBp, slots * 2);
    PlanFor(_dirtyTrig, slots * 2);
    // Objects made before the colliders may move first in a later frame.
    const size_t objects = Detail::objectSlots.count;
    if (_movedMark.size() < objects) {
        _movedMark.resize(std::max(objects, _movedMark.size() * 2));
    }
}

void PhysicsWorld::Unregister(Collider* collider)
{
    const int index = collider->_slot;
    if (index < 0) {
        return;
    }
    Slot& s = _slots[static_cast<size_t>(index)];
    RemoveFromGrid(index);
    // A disabled or destroyed collider leaves its contacts without exit calls.
    SlotList& own = _contacts[static_cast<size_t>(index)];
    for (uint32_t i = 0; i < own.size; ++i) {
        const int other = _contactItems.At(own)[i];
        DropContact(_contactItems, _contacts[static_cast<size_t>(other)], index);
    }
    _contactItems.Clear(own);
    for (int* link = &_objectSlots[s.objectIndex]; *link >= 0;
         link = &_slots[static_cast<size_t>(*link)].nextOnObject) {
        if (*link == index) {
            *link = s.nextOnObject;
            break;
        }
    }
    s = Slot{};
    _hot[static_cast<size_t>(index)] = Hot{};
    _shapes[static_cast<size_t>(index)] = WorldShape{};
    _pairedPass[static_cast<size_t>(index)] = 0;
    _dirty[static_cast<size_t>(index)] = 0;
    collider->_slot = -1;
    _free.push_back(index);
    --_activeCount;
}

void PhysicsWorld::MarkDirty(int index)
{
    uint8_t& dirty = _dirty[static_cast<size_t>(index)];
    if ((dirty & kDirtyBounds) == 0) {
        _dirtyBp.push_back(index);
    }
    if ((dirty & kDirtyContacts) == 0) {
        _dirtyTrig.push_back(index);
    }
    dirty = kDirtyBounds | kDirtyContacts;
}

void PhysicsWorld::MarkTree(const GameObject* object)
{
    MarkObject(object);
    for (const auto& child : object->children()) {
        MarkTree(child.get());
    }
}

void PhysicsWorld::MarkObject(const GameObject* object)
{
    const uint32_t at = object->objectId().index;
    const int first = at < _objectSlots.size() ? _objectSlots[at] : -1;
    for (int i = first; i >= 0; i = _slots[static_cast<size_t>(i)].nextOnObject) {
        MarkDirty(i);
    }
}

void PhysicsWorld::NextMovedRound()
{
    if (++_movedRound == 0) {
        std::fill(_movedMark.begin(), _movedMark.end(), MovedMark{});
        _movedRound = 1;
    }
}

void PhysicsWorld::Refresh()
{
    // Transforms that move after this refresh are marked again.
    if (_movedInRound) {
        _movedInRound = false;
        NextMovedRound();
    }
    // The slots, their colliders, objects and transforms lie scattered: each is fetched a few
    // updates ahead, the slot first and then what it points to.
    const int* const dirty = _dirtyBp.data();
    const size_t count = _dirtyBp.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 6 < count) {
            __builtin_prefetch(&_slots[static_cast<size_t>(dirty[i + 6])]);
        }
        if (i + 3 < count) {
            const size_t at = static_cast<size_t>(dirty[i + 3]);
            const Slot& ahead = _slots[at];
            if (ahead.collider != nullptr) {
                PrefetchLines(ahead.collider, 2);
                ahead.object->Prefetch();
                __builtin_prefetch(&_hot[at], 1);
                __builtin_prefetch(&_shapes[at], 1);
            }
        }
        if (i + 1 < count) {
            const Slot& next = _slots[static_cast<size_t>(dirty[i + 1])];
            if (next.collider != nullptr) {
                next.collider->transform()->Prefetch();
            }
        }
        const int index = dirty[i];
        if ((_dirty[static_cast<size_t>(index)] & kDirtyBounds) != 0) {
            UpdateSlot(index);
        }
    }
    _dirtyBp.clear();
}

// In line in every caller: called for each refreshed collider and each query.
[[gnu::always_inline]] inline bool PhysicsWorld::CellRange(const Bounds& b, int maxCells, int& x0, int& z0, int& x1, int& z1) const
{
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    const float vx0 = lo.x * _perCell;
    const float vz0 = lo.z * _perCell;
    const float vx1 = hi.x * _perCell;
    const float vz1 = hi.z * _perCell;
    constexpr float kLimit = 1e9f;
    // Written so that NaN fails every test. Floats this near the limit are whole, so a value
    // passes exactly when its floor would.
    if (!(vx0 > -kLimit && vz0 > -kLimit && vx1 < kLimit && vz1 < kLimit && vx0 < kLimit && vz0 < kLimit &&
            vx1 > -kLimit && vz1 > -kLimit)) {
        return false;
    }
    // std::floor within the limits, without its rounding-mode dance.
    const auto floorInt = [](float v) {
        const int i = static_cast<int>(v);
        return static_cast<float>(i) > v ? i - 1 : i;
    };
    const int ix0 = floorInt(vx0);
    const int iz0 = floorInt(vz0);
    const int ix1 = floorInt(vx1);
    const int iz1 = floorInt(vz1);
    if (ix1 < ix0 || iz1 < iz0) {
        return false;
    }
    const float fx0 = static_cast<float>(ix0);
    const float fz0 = static_cast<float>(iz0);
    const float fx1 = static_cast<float>(ix1);
    const float fz1 = static_cast<float>(iz1);
    if ((fx1 - fx0 + 1.0f) * (fz1 - fz0 + 1.0f) > static_cast<float>(maxCells)) {
        return false;
    }
    x0 = ix0;
    z0 = iz0;
    x1 = ix1;
    z1 = iz1;
    return true;
}

void PhysicsWorld::UpdateSlot(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    Hot& h = _hot[static_cast<size_t>(index)];
    _dirty[static_cast<size_t>(index)] &= static_cast<uint8_t>(~kDirtyBounds);
    WorldShape& shape = _shapes[static_cast<size_t>(index)];
    shape = s.collider->ComputeWorldShape();
    s.aabb = BoundsOf(shape);
    h.lo = s.aabb.min();
    h.hi = s.aabb.max();
    const bool trigger = s.collider->isTrigger();
    const int layer = s.object->layer();
    int x0, z0, x1, z1;
    const bool inGrid = CellRange(s.aabb, kMaxCellsPerCollider, x0, z0, x1, z1) &&
                        (GridHolds(x0, z0, x1, z1) || CoverCells(x0, z0, x1, z1));
    if (trigger == h.trigger && layer == h.layer) {
        if (inGrid && !s.oversized && s.x0 == x0 && s.z0 == z0 && s.x1 == x1 && s.z1 == z1) {
            return;
        }
        if (!inGrid && s.oversized) {
            return;
        }
    }
    // Taken out of the lists of its old kind before the flag changes.
    RemoveFromGrid(index);
    h.trigger = trigger;
    h.layer = layer;
    s.kind = KindOf(trigger, layer);
    if (inGrid) {
        s.x0 = x0;
        s.z0 = z0;
        s.x1 = x1;
        s.z1 = z1;
    } else {
        s.oversized = true;
    }
    InsertInGrid(index);
}

bool PhysicsWorld::CoverCells(int x0, int z0, int x1, int z1)
{
    const bool empty = _gridX1 < _gridX0;
    if (!empty && x0 >= _gridX0 && z0 >= _gridZ0 && x1 <= _gridX1 && z1 <= _gridZ1) {
        return true;
    }
    // Widened by a margin and by a quarter of the old size, so that repeated growth stays cheap.
    const int64_t marginX = empty ? kGridMargin : std::max<int64_t>(kGridMargin, (int64_t{_gridX1} - _gridX0 + 1) / 4);
    const int64_t marginZ = empty ? kGridMargin : std::max<int64_t>(kGridMargin, (int64_t{_gridZ1} - _gridZ0 + 1) / 4);
    const auto grow = [](int64_t lo, int64_t hi, int64_t oldLo, int64_t oldHi, bool none, int64_t margin) {
        if (none) {
            return std::pair{lo - margin, hi + margin};
        }
        return std::pair{lo < oldLo ? lo - margin : oldLo, hi > oldHi ? hi + margin : oldHi};
    };
    const auto [nx0, nx1] = grow(x0, x1, _gridX0, _gridX1, empty, marginX);
    const auto [nz0, nz1] = grow(z0, z1, _gridZ0, _gridZ1, empty, marginZ);
    const int64_t width = nx1 - nx0 + 1;
    const int64_t depth = nz1 - nz0 + 1;
    if (width * depth > kMaxGridCells) {
        return false;
    }
    std::vector<Cell> grid(static_cast<size_t>(width * depth));
    std::vector<CellLayers> layers(grid.size());
    for (int x = _gridX0; x <= _gridX1; ++x) {
        for (int z = _gridZ0; z <= _gridZ1; ++z) {
            const size_t to = static_cast<size_t>((x - nx0) * depth + (z - nz0));
            grid[to] = std::move(CellAt(x, z));
            layers[to] = _gridLayers[CellIndex(x, z)];
        }
    }
    _grid = std::move(grid);
    _gridLayers = std::move(layers);
    _gridX0 = static_cast<int>(nx0);
    _gridZ0 = static_cast<int>(nz0);
    _gridX1 = static_cast<int>(nx1);
    _gridZ1 = static_cast<int>(nz1);
    _gridDepth = static_cast<int>(depth);
    return true;
}

void PhysicsWorld::RemoveFromGrid(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    if (s.oversized) {
        _oversized.erase(std::find(_oversized.begin(), _oversized.end(), index));
        s.oversized = false;
        return;
    }
    const int* const places = _cellPlaces.data() + static_cast<size_t>(index) * kPlacesPerSlot;
    size_t k = 0;
    for (int x = s.x0; x <= s.x1; ++x) {
        for (int z = s.z0; z <= s.z1; ++z, ++k) {
            const size_t at = CellIndex(x, z);
            Cell& cell = _grid[at];
            EntryList& list = cell.lists[s.kind];
            // The last entry takes the leaver's place, and learns its new place in this cell.
            const int place = places[k];
            const int last = _cellItems.At(list)[list.size - 1].index;
            _cellItems.EraseAt(list, static_cast<uint32_t>(place));
            if (last != index) {
                _cellPlaces[PlaceInRange(last, _slots[static_cast<size_t>(last)], x, z)] = place;
            }
            if (list.size == 0) {
                _gridLayers[at].lists[s.kind] = 0;
            }
        }
    }
    s.x1 = s.x0 - 1;
}

void PhysicsWorld::InsertInGrid(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    if (s.oversized) {
        _oversized.push_back(index);
        return;
    }
    const Hot& h = _hot[static_cast<size_t>(index)];
    const uint32_t bits = LayerBits(h.layer);
    int* places = _cellPlaces.data() + static_cast<size_t>(index) * kPlacesPerSlot;
    for (int x = s.x0; x <= s.x1; ++x) {
        for (int z = s.z0; z <= s.z1; ++z) {
            const size_t at = CellIndex(x, z);
            EntryList& list = _grid[at].lists[s.kind];
            *places++ = static_cast<int>(list.size);
            PushCell(list, Entry{index, bits});
            _gridLayers[at].lists[s.kind] |= bits;
        }
    }
}

size_t PhysicsWorld::PlaceInRange(int slot, const Slot& s, int x, int z)
{
    return static_cast<size_t>(slot) * kPlacesPerSlot +
           static_cast<size_t>((x - s.x0) * (s.z1 - s.z0 + 1) + (z - s.z0));
}

void PhysicsWorld::PushCell(EntryList& list, Entry e)
{
    _cellItems.Push(list, e, [this](auto&& f) {
        for (Cell& cell : _grid) {
            for (EntryList& list : cell.lists) {
                f(list);
            }
        }
    });
}

void PhysicsWorld::PushContact(int slot, int other)
{
    _contactItems.Push(_contacts[static_cast<size_t>(slot)], other, [this](auto&& f) {
        for (SlotList& list : _contacts) {
            f(list);
        }
    });
}

uint32_t PhysicsWorld::NextStamp()
{
    if (++_stamp == 0) {
        // Wrapped: no slot may still hold a stamp that the next walks would take as theirs.
        for (Hot& h : _hot) {
            h.stamp = 0;
        }
        _stamp = 1;
    }
    return _stamp;
}

void PhysicsWorld::SortBySeq(std::vector<int>& v) const
{
    std::sort(v.begin(), v.end(), [this](int a, int b) {
        return _seqs[static_cast<size_t>(a)] < _seqs[static_cast<size_t>(b)];
    });
}

template <class Keep>
void PhysicsWorld::Gather(
    const Bounds& area, Lists lists, uint32_t layers, std::vector<int>& out, bool ordered, Keep&& keep, const Slot* own)
{
    out.clear();
    const Vector3 lo = area.min();
    const Vector3 hi = area.max();
    const auto meets = [&](const Hot& h) {
        return h.lo.x <= hi.x && h.hi.x >= lo.x && h.lo.z <= hi.z && h.hi.z >= lo.z && h.lo.y <= hi.y && h.hi.y >= lo.y;
    };
    // The same without early outs, for the cells' colliders: near the area, which test fails is
    // hard to foresee, and the six compare at once.
    const auto near = [&](const Hot& h) {
        return (h.lo.x <= hi.x) & (h.hi.x >= lo.x) & (h.lo.z <= hi.z) & (h.hi.z >= lo.z) & (h.lo.y <= hi.y) &
               (h.hi.y >= lo.y);
    };
    int x0, z0, x1, z1;
    bool inCells;
    if (own != nullptr && !own->oversized && own->x0 <= own->x1) {
        // The cells its bounds were put in: the range any query of those bounds finds.
        x0 = own->x0;
        z0 = own->z0;
        x1 = own->x1;
        z1 = own->z1;
        inCells = _broadPhase;
    } else {
        inCells = _broadPhase && CellRange(area, kMaxQueryCells, x0, z0, x1, z1);
    }
    if (!inCells) {
        for (size_t i = 0; i < _slots.size(); ++i) {
            const Hot& h = _hot[i];
            if (_slots[i].collider != nullptr && Takes(lists, h.trigger) && meets(h) && keep(static_cast<int>(i))) {
                out.push_back(static_cast<int>(i));
            }
        }
    } else {
        const uint32_t stamp = NextStamp();
        Hot* const hot = _hot.data();
        // A collider in several of the cells is met in each: the stamp lets it answer once.
        // The layer comes first, from the entry, so that the colliders the walk cannot take
        // are passed over without looking them up.
        const auto walk = [&](const EntryList& list) {
            const Entry* const end = _cellItems.At(list) + list.size;
            for (const Entry* it = _cellItems.At(list); it != end; ++it) {
                const Entry& e = *it;
                if ((e.bits & layers) == 0) {
                    continue;
                }
                Hot& h = hot[static_cast<size_t>(e.index)];
                if (h.stamp != stamp) {
                    h.stamp = stamp;
                    if (near(h) && keep(e.index)) {
                        out.push_back(e.index);
                    }
                }
            }
        };
        // Cells outside the dense grid hold nothing.
        const int zFrom = std::max(z0, _gridZ0);
        const int zTo = std::min(z1, _gridZ1);
        const uint32_t solidLayers = lists != Lists::Triggers ? layers : 0;
        const uint32_t triggerLayers = lists != Lists::Solids ? layers : 0;
        for (int x = std::max(x0, _gridX0); x <= std::min(x1, _gridX1); ++x) {
            const size_t row = CellIndex(x, zFrom);
            for (size_t at = row; at < row + static_cast<size_t>(std::max(zTo - zFrom + 1, 0)); ++at) {
                const CellLayers& held = _gridLayers[at];
                if ((held.lists[kSolid] & solidLayers) != 0) {
                    walk(_grid[at].lists[kSolid]);
                }
                if ((held.lists[kTrigger] & triggerLayers) != 0) {
                    walk(_grid[at].lists[kTrigger]);
                }
                if ((held.lists[kCrowd] & triggerLayers) != 0) {
                    walk(_grid[at].lists[kCrowd]);
                }
            }
        }
        for (const int index : _oversized) {
            Hot& h = hot[static_cast<size_t>(index)];
            if (Takes(lists, h.trigger) && h.stamp != stamp) {
                h.stamp = stamp;
                if (meets(h) && keep(index)) {
                    out.push_back(index);
                }
            }
        }
    }
    if (ordered) {
        SortBySeq(out);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
        return true;
    }
    return (_ignoreMatrix[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
        return;
    }
    const uint32_t bitB = 1u << static_cast<unsigned>(b);
    const uint32_t bitA = 1u << static_cast<unsigned>(a);
    const bool selfBefore = LayersCollide(a, a);
    if (ignore) {
        _ignoreMatrix[static_cast<size_t>(a)] |= bitB;
        _ignoreMatrix[static_cast<size_t>(b)] |= bitA;
    } else {
        _ignoreMatrix[static_cast<size_t>(a)] &= ~bitB;
        _ignoreMatrix[static_cast<size_t>(b)] &= ~bitA;
    }
    if (a == b && LayersCollide(a, a) != selfBefore) {
        Regroup(a);
    }
}

PhysicsWorld::Kind PhysicsWorld::KindOf(bool trigger, int layer) const
{
    if (!trigger) {
        return kSolid;
    }
    return LayersCollide(layer, layer) ? kTrigger : kCrowd;
}

void PhysicsWorld::Regroup(int layer)
{
    // Only the cell lists: contacts stay as they are until a pass looks at them, as when the
    // layers were ignored before. A slot whose layer changed since is regrouped again when its
    // refresh finds the change.
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        const Hot& h = _hot[i];
        if (s.collider == nullptr || !h.trigger || h.layer != layer) {
            continue;
        }
        const Slot held = s;
        RemoveFromGrid(static_cast<int>(i));
        s.x0 = held.x0;
        s.z0 = held.z0;
        s.x1 = held.x1;
        s.z1 = held.z1;
        s.oversized = held.oversized;
        s.kind = KindOf(true, layer);
        InsertInGrid(static_cast<int>(i));
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsWorld::Accepts(int index, int layerMask, bool hitTriggers) const
{
    const Hot& h = _hot[static_cast<size_t>(index)];
    return (hitTriggers || !h.trigger) && LayerMask::Contains(layerMask, h.layer);
}

int PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, bool hitTriggers, std::span<Collider*> results)
{
    if (results.empty()) {
        return 0;
    }
    Refresh();
    // Tested before sorting, so that only those that overlap are sorted.
    Gather(BoundsOf(shape), hitTriggers ? Lists::Both : Lists::Solids, static_cast<uint32_t>(layerMask), _candidates, false,
        [&](int index) {
            return Accepts(index, layerMask, hitTriggers) &&
                   ShapeMath::Overlap(shape, _shapes[static_cast<size_t>(index)]);
        });
    SortBySeq(_candidates);
    const size_t count = std::min(_candidates.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        results[i] = _hot[static_cast<size_t>(_candidates[i])].collider;
    }
    return static_cast<int>(count);
}

template <class F>
void PhysicsWorld::WalkRay(const Vector3& o, const Vector3& d, float maxDistance, F&& visit)
{
    // Clip the ray to the cells in use, then step through them in the order the ray crosses.
    if (_gridX1 < _gridX0) {
        return;
    }
    const float lo[2] = {static_cast<float>(_gridX0) * _cellSize, static_cast<float>(_gridZ0) * _cellSize};
    const float hi[2] = {static_cast<float>(_gridX1 + 1) * _cellSize, static_cast<float>(_gridZ1 + 1) * _cellSize};
    const float org[2] = {o.x, o.z};
    const float dir[2] = {d.x, d.z};
    float tEnter = 0.0f;
    float tExit = maxDistance;
    for (int i = 0; i < 2; ++i) {
        if (std::abs(dir[i]) < 1e-8f) {
            if (org[i] < lo[i] || org[i] > hi[i]) {
                return;
            }
            continue;
        }
        float t1 = (lo[i] - org[i]) / dir[i];
        float t2 = (hi[i] - org[i]) / dir[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
    }
    if (!(tEnter <= tExit)) {
        return;
    }
    const Vector3 start = o + d * tEnter;
    int cell[2] = {std::clamp(static_cast<int>(std::floor(start.x * _perCell)), _gridX0, _gridX1),
        std::clamp(static_cast<int>(std::floor(start.z * _perCell)), _gridZ0, _gridZ1)};
    int step[2] = {0, 0};
    float tMax[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float tDelta[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(dir[i]) < 1e-8f) {
            continue;
        }
        step[i] = dir[i] > 0.0f ? 1 : -1;
        const float boundary = static_cast<float>(cell[i] + (step[i] > 0 ? 1 : 0)) * _cellSize;
        tMax[i] = (boundary - org[i]) / dir[i];
        tDelta[i] = _cellSize / std::abs(dir[i]);
    }
    float t = tEnter;
    const int minCell[2] = {_gridX0, _gridZ0};
    const int maxCell[2] = {_gridX1, _gridZ1};
    while (true) {
        if (!visit(cell[0], cell[1], t)) {
            return;
        }
        const int axis = tMax[0] < tMax[1] ? 0 : 1;
        if (step[axis] == 0) {
            return;
        }
        t = tMax[axis];
        if (t > tExit) {
            return;
        }
        cell[axis] += step[axis];
        tMax[axis] += tDelta[axis];
        if (cell[axis] < minCell[axis] || cell[axis] > maxCell[axis]) {
            return;
        }
    }
}

template <class F>
void PhysicsWorld::VisitCellOnce(int x, int z, Lists lists, uint32_t layers, F&& visit)
{
    const size_t at = CellIndex(x, z);
    const Cell& cell = _grid[at];
    const auto each = [&](const EntryList& list) {
        const Entry* const end = _cellItems.At(list) + list.size;
        for (const Entry* it = _cellItems.At(list); it != end; ++it) {
            const Entry& e = *it;
            Hot& h = _hot[static_cast<size_t>(e.index)];
            if (h.stamp != _stamp) {
                h.stamp = _stamp;
                visit(e.index);
            }
        }
    };
    const CellLayers& held = _gridLayers[at];
    if (lists != Lists::Triggers && (held.lists[kSolid] & layers) != 0) {
        each(cell.lists[kSolid]);
    }
    if (lists != Lists::Solids) {
        if ((held.lists[kTrigger] & layers) != 0) {
            each(cell.lists[kTrigger]);
        }
        if ((held.lists[kCrowd] & layers) != 0) {
            each(cell.lists[kCrowd]);
        }
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
    bool hitTriggers, RaycastHit& hit)
{
    const Vector3 dir = Math::Normalize(direction);
    if (dir == Vector3(0.0f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    Refresh();
    bool found = false;
    float bestDistance = maxDistance;
    uint64_t bestSeq = 0;
    const auto test = [&](int index) {
        if (!Accepts(index, layerMask, hitTriggers)) {
            return;
        }
        const Slot& s = _slots[static_cast<size_t>(index)];
        float distance;
        Vector3 normal;
        if (!ShapeMath::Raycast(_shapes[static_cast<size_t>(index)], origin, dir, bestDistance, distance, normal)) {
            return;
        }
        // Equal distances go to the earlier registered collider.
        if (!found || distance < bestDistance || s.seq < bestSeq) {
            found = true;
            bestDistance = distance;
            bestSeq = s.seq;
            hit.collider = s.collider;
            hit.distance = distance;
            hit.normal = normal;
            hit.point = origin + dir * distance;
        }
    };
    if (!_broadPhase) {
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].collider != nullptr) {
                test(static_cast<int>(i));
            }
        }
        return found;
    }
    for (const int index : _oversized) {
        test(index);
    }
    NextStamp();
    const Lists lists = hitTriggers ? Lists::Both : Lists::Solids;
    WalkRay(origin, dir, maxDistance, [&](int x, int z, float tCell) {
        // A hit lies in the cell holding its point, so no later cell can hold a nearer one.
        if (found && tCell > bestDistance) {
            return false;
        }
        VisitCellOnce(x, z, lists, static_cast<uint32_t>(layerMask), test);
        return true;
    });
    return found;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
    bool hitTriggers, std::span<RaycastHit> results)
{
    const Vector3 dir = Math::Normalize(direction);
    if (results.empty() || dir == Vector3(0.0f) || !(maxDistance >= 0.0f)) {
        return 0;
    }
    Refresh();
    _candidates.clear();
    if (!_broadPhase) {
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].collider != nullptr) {
                _candidates.push_back(static_cast<int>(i));
            }
        }
    } else {
        const uint32_t stamp = NextStamp();
        for (const int index : _oversized) {
            _hot[static_cast<size_t>(index)].stamp = stamp;
            _candidates.push_back(index);
        }
        const Lists lists = hitTriggers ? Lists::Both : Lists::Solids;
        WalkRay(origin, dir, maxDistance, [&](int x, int z, float) {
            VisitCellOnce(
                x, z, lists, static_cast<uint32_t>(layerMask), [this](int index) { _candidates.push_back(index); });
            return true;
        });
    }
    SortBySeq(_candidates);
    size_t count = 0;
    for (const int index : _candidates) {
        const Slot& s = _slots[static_cast<size_t>(index)];
        float distance;
        Vector3 normal;
        if (Accepts(index, layerMask, hitTriggers) &&
            ShapeMath::Raycast(_shapes[static_cast<size_t>(index)], origin, dir, maxDistance, distance, normal)) {
            RaycastHit& h = results[count++];
            h.collider = s.collider;
            h.distance = distance;
            h.normal = normal;
            h.point = origin + dir * distance;
            if (count == results.size()) {
                break;
            }
        }
    }
    return static_cast<int>(count);
}

std::span<const int> PhysicsWorld::GatherSolids(const Bounds& area, const Collider* self)
{
    const Transform* own = self->transform();
    const int ownLayer = self->layer();
    // Colliders of the mover's own hierarchy move with it and would push it for ever.
    Gather(area, Lists::Solids, CollidingLayers(ownLayer), _solidsFound, true, [&](int index) {
        const Slot& s = _slots[static_cast<size_t>(index)];
        return LayersCollide(ownLayer, _hot[static_cast<size_t>(index)].layer) &&
               !s.collider->transform()->IsChildOf(own);
    });
    return _solidsFound;
}

bool PhysicsWorld::Touching(int a, int b) const
{
    return LayersCollide(_hot[static_cast<size_t>(a)].layer, _hot[static_cast<size_t>(b)].layer) &&
           ShapeMath::Overlap(_shapes[static_cast<size_t>(a)], _shapes[static_cast<size_t>(b)]);
}

void PhysicsWorld::StepTriggers()
{
    Refresh();
    // A pass asked for from a contact callback waits for the next one.
    if (_delivering || _dirtyTrig.empty()) {
        return;
    }
    ++_pass;
    _passMoved.clear();
    for (const int index : _dirtyTrig) {
        // A free slot waits for nothing.
        uint8_t& dirty = _dirty[static_cast<size_t>(index)];
        if ((dirty & kDirtyContacts) != 0) {
            dirty &= static_cast<uint8_t>(~kDirtyContacts);
            _passMoved.push_back(index);
        }
    }
    _dirtyTrig.clear();
    // No need to sort the movers: what they find is sorted before delivery.

    _ended.clear();
    for (const int m : _passMoved) {
        const SlotList& list = _contacts[static_cast<size_t>(m)];
        for (uint32_t i = 0; i < list.size;) {
            const int other = _contactItems.At(list)[i];
            if (Touching(m, other)) {
                ++i;
                continue;
            }
            _ended.push_back(ChangeOf(m, other));
            RemoveContact(m, other); // moves the list's last entry to i
        }
    }
    std::sort(_ended.begin(), _ended.end());

    // New contacts come in any order here and are sorted for delivery.
    _begun.clear();
    for (const int m : _passMoved) {
        const Slot& sm = _slots[static_cast<size_t>(m)];
        const Hot& hm = _hot[static_cast<size_t>(m)];
        _pairedPass[static_cast<size_t>(m)] = _pass;
        // Contacts need a trigger on one side: a solid mover only looks at triggers. A moved
        // collider met earlier in this pass has already been paired with this one.
        Gather(sm.aabb, hm.trigger ? Lists::Both : Lists::Triggers, CollidingLayers(hm.layer), _candidates, false,
            [&](int c) {
                const Hot& hc = _hot[static_cast<size_t>(c)];
                return _pairedPass[static_cast<size_t>(c)] != _pass && hc.objectIndex != hm.objectIndex &&
                       LayersCollide(hm.layer, hc.layer);
            },
            &sm);
        const WorldShape& shapeM = _shapes[static_cast<size_t>(m)];
        for (const int c : _candidates) {
            if (!InContact(m, c) && ShapeMath::Overlap(shapeM, _shapes[static_cast<size_t>(c)])) {
                AddContact(m, c);
                _begun.push_back(ChangeOf(m, c));
            }
        }
    }
    std::sort(_begun.begin(), _begun.end());
    // Callbacks may move, create or destroy colliders: they see the world after this pass.
    _delivering = true;
    for (const ContactChange& c : _ended) {
        Deliver(false, c.idA, c.idB);
    }
    for (const ContactChange& c : _begun) {
        Deliver(true, c.idA, c.idB);
    }
    _delivering = false;
}

bool PhysicsWorld::InContact(int a, int b) const
{
    const SlotList& la = _contacts[static_cast<size_t>(a)];
    const SlotList& lb = _contacts[static_cast<size_t>(b)];
    // Search the shorter side: a bullet has a few contacts, a big trigger zone may have many.
    const auto has = [this](const SlotList& l, int slot) {
        const int* const first = _contactItems.At(l);
        return std::find(first, first + l.size, slot) != first + l.size;
    };
    return la.size <= lb.size ? has(la, b) : has(lb, a);
}

void PhysicsWorld::AddContact(int a, int b)
{
    PushContact(a, b);
    PushContact(b, a);
}

void PhysicsWorld::RemoveContact(int a, int b)
{
    DropContact(_contactItems, _contacts[static_cast<size_t>(a)], b);
    DropContact(_contactItems, _contacts[static_cast<size_t>(b)], a);
}

PhysicsWorld::ContactChange PhysicsWorld::ChangeOf(int a, int b) const
{
    const Slot& sa = _slots[static_cast<size_t>(a)];
    const Slot& sb = _slots[static_cast<size_t>(b)];
    return sa.seq < sb.seq ? ContactChange{sa.seq, sb.seq, sa.id, sb.id} : ContactChange{sb.seq, sa.seq, sb.id, sa.id};
}

void PhysicsWorld::Deliver(bool enter, ObjectId a, ObjectId b)
{
    const auto notify = [enter](ObjectId selfId, ObjectId otherId) {
        // The ids were taken from colliders, and an id never resolves to a later object.
        auto* self = static_cast<Collider*>(ObjectTable::Resolve(selfId));
        auto* other = static_cast<Collider*>(ObjectTable::Resolve(otherId));
        if (self == nullptr || other == nullptr || !self->gameObject()->activeInHierarchy()) {
            return;
        }
        GameObject* go = self->gameObject();
        for (size_t i = 0; i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (c->IsDestroyed() || !c->enabled()) {
                continue;
            }
            Runtime::RunGuarded(enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                if (enter) {
                    c->OnTriggerEnter(other);
                } else {
                    c->OnTriggerExit(other);
                }
            });
            if (other->IsDestroyed() || go->IsDestroyed()) {
                return;
            }
        }
    };
    notify(a, b);
    notify(b, a);
}

} // namespace Engine
