#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// A collider spanning more cells than this is tested by every query instead.
constexpr int kMaxCellsPerCollider = 64;
// A query area spanning more cells than this tests every collider.
constexpr int kMaxQueryCells = 1024;
// Past this many moved transforms between two refreshes, every collider is brought up to date.
constexpr size_t kMaxMovedTransforms = 4096;

// Contact lists are unordered sets: the last entry takes the dropped one's place.
void DropContact(std::vector<int>& list, int slot)
{
    const auto it = std::find(list.begin(), list.end(), slot);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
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
    if (w._activeCount == 0 || w._allMoved) {
        return;
    }
    const ObjectId id = transform->objectId();
    if (!w._moved.empty() && w._moved.back() == id) {
        return;
    }
    if (w._moved.size() >= kMaxMovedTransforms) {
        w._allMoved = true;
        w._moved.clear();
        return;
    }
    w._moved.push_back(id);
}

void PhysicsWorld::Register(Collider* collider)
{
    if (collider->_slot >= 0) {
        return;
    }
    if (!_hooked) {
        _hooked = true;
        Transform::SetChangeListener(&PhysicsWorld::OnTransformChanged);
        Runtime::AddHook(HookPhase::FixedStep, [] { PhysicsWorld::Get().StepTriggers(); });
    }
    int index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<int>(_slots.size());
        _slots.emplace_back();
        _contacts.emplace_back();
    }
    Slot& s = _slots[static_cast<size_t>(index)];
    s = Slot{};
    s.collider = collider;
    s.object = collider->gameObject();
    s.id = collider->objectId();
    s.seq = _nextSeq++;
    collider->_slot = index;
    ++_activeCount;
    MarkDirty(index);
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
    std::vector<int>& own = _contacts[static_cast<size_t>(index)];
    for (const int other : own) {
        DropContact(_contacts[static_cast<size_t>(other)], index);
    }
    own.clear();
    s = Slot{};
    collider->_slot = -1;
    _free.push_back(index);
    --_activeCount;
}

void PhysicsWorld::MarkDirty(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    if (!s.bpDirty) {
        s.bpDirty = true;
        _dirtyBp.push_back(index);
    }
    if (!s.trigDirty) {
        s.trigDirty = true;
        _dirtyTrig.push_back(index);
    }
}

void PhysicsWorld::MarkTree(const GameObject* object)
{
    // Every moved object comes through here: the registered type is a cheaper test than a cast.
    for (const auto& c : object->components()) {
        if (c->GetType().IsA(Collider::StaticType())) {
            if (const auto* col = static_cast<const Collider*>(c.get()); col->_slot >= 0) {
                MarkDirty(col->_slot);
            }
        }
    }
    for (const auto& child : object->children()) {
        MarkTree(child.get());
    }
}

void PhysicsWorld::Refresh()
{
    if (_allMoved) {
        _allMoved = false;
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].collider != nullptr) {
                MarkDirty(static_cast<int>(i));
            }
        }
    }
    if (!_moved.empty()) {
        for (const ObjectId id : _moved) {
            // The ids were taken from transforms, and an id never resolves to a later object.
            auto* t = static_cast<Transform*>(ObjectTable::Resolve(id));
            if (t != nullptr && t->gameObject() != nullptr) {
                MarkTree(t->gameObject());
            }
        }
        _moved.clear();
    }
    for (const int index : _dirtyBp) {
        if (_slots[static_cast<size_t>(index)].bpDirty) {
            UpdateSlot(index);
        }
    }
    _dirtyBp.clear();
}

bool PhysicsWorld::CellRange(const Bounds& b, int maxCells, int& x0, int& z0, int& x1, int& z1) const
{
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    const float fx0 = std::floor(lo.x / _cellSize);
    const float fz0 = std::floor(lo.z / _cellSize);
    const float fx1 = std::floor(hi.x / _cellSize);
    const float fz1 = std::floor(hi.z / _cellSize);
    constexpr float kLimit = 1e9f;
    // Written so that NaN fails every test.
    if (!(fx0 > -kLimit && fz0 > -kLimit && fx1 < kLimit && fz1 < kLimit && fx1 >= fx0 && fz1 >= fz0)) {
        return false;
    }
    if ((fx1 - fx0 + 1.0f) * (fz1 - fz0 + 1.0f) > static_cast<float>(maxCells)) {
        return false;
    }
    x0 = static_cast<int>(fx0);
    z0 = static_cast<int>(fz0);
    x1 = static_cast<int>(fx1);
    z1 = static_cast<int>(fz1);
    return true;
}

void PhysicsWorld::UpdateSlot(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    s.bpDirty = false;
    s.shape = s.collider->ComputeWorldShape();
    s.aabb = s.shape.aabb();
    s.lo = s.aabb.min();
    s.hi = s.aabb.max();
    s.trigger = s.collider->isTrigger();
    int x0, z0, x1, z1;
    const bool fits = CellRange(s.aabb, kMaxCellsPerCollider, x0, z0, x1, z1);
    if (fits && !s.oversized && s.x0 == x0 && s.z0 == z0 && s.x1 == x1 && s.z1 == z1) {
        return;
    }
    if (!fits && s.oversized) {
        return;
    }
    RemoveFromGrid(index);
    if (fits) {
        s.x0 = x0;
        s.z0 = z0;
        s.x1 = x1;
        s.z1 = z1;
    } else {
        s.oversized = true;
    }
    InsertInGrid(index);
}

void PhysicsWorld::RemoveFromGrid(int index)
{
    Slot& s = _slots[static_cast<size_t>(index)];
    if (s.oversized) {
        _oversized.erase(std::find(_oversized.begin(), _oversized.end(), index));
        s.oversized = false;
        return;
    }
    for (int x = s.x0; x <= s.x1; ++x) {
        for (int z = s.z0; z <= s.z1; ++z) {
            auto& cell = _cells[CellKey(x, z)];
            const auto it = std::find(cell.begin(), cell.end(), index);
            if (it != cell.end()) {
                *it = cell.back();
                cell.pop_back();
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
    for (int x = s.x0; x <= s.x1; ++x) {
        for (int z = s.z0; z <= s.z1; ++z) {
            _cells[CellKey(x, z)].push_back(index);
        }
    }
    if (!_anyInGrid) {
        _anyInGrid = true;
        _gridX0 = s.x0;
        _gridZ0 = s.z0;
        _gridX1 = s.x1;
        _gridZ1 = s.z1;
    } else {
        _gridX0 = std::min(_gridX0, s.x0);
        _gridZ0 = std::min(_gridZ0, s.z0);
        _gridX1 = std::max(_gridX1, s.x1);
        _gridZ1 = std::max(_gridZ1, s.z1);
    }
}

void PhysicsWorld::SortBySeq(std::vector<int>& v) const
{
    std::sort(v.begin(), v.end(), [this](int a, int b) {
        return _slots[static_cast<size_t>(a)].seq < _slots[static_cast<size_t>(b)].seq;
    });
}

template <class Keep>
void PhysicsWorld::Gather(const Bounds& area, std::vector<int>& out, bool ordered, Keep&& keep)
{
    out.clear();
    const Vector3 lo = area.min();
    const Vector3 hi = area.max();
    const auto meets = [&](const Slot& s) {
        return s.lo.x <= hi.x && s.hi.x >= lo.x && s.lo.z <= hi.z && s.hi.z >= lo.z && s.lo.y <= hi.y && s.hi.y >= lo.y;
    };
    int x0, z0, x1, z1;
    if (!_broadPhase || !CellRange(area, kMaxQueryCells, x0, z0, x1, z1)) {
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].collider != nullptr && meets(_slots[i]) && keep(static_cast<int>(i))) {
                out.push_back(static_cast<int>(i));
            }
        }
    } else {
        ++_stamp;
        const auto consider = [&](int index) {
            Slot& s = _slots[static_cast<size_t>(index)];
            if (s.stamp != _stamp) {
                s.stamp = _stamp;
                if (meets(s) && keep(index)) {
                    out.push_back(index);
                }
            }
        };
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                const auto it = _cells.find(CellKey(x, z));
                if (it != _cells.end()) {
                    for (const int index : it->second) {
                        consider(index);
                    }
                }
            }
        }
        for (const int index : _oversized) {
            consider(index);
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
    if (ignore) {
        _ignoreMatrix[static_cast<size_t>(a)] |= bitB;
        _ignoreMatrix[static_cast<size_t>(b)] |= bitA;
    } else {
        _ignoreMatrix[static_cast<size_t>(a)] &= ~bitB;
        _ignoreMatrix[static_cast<size_t>(b)] &= ~bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsWorld::Accepts(const Slot& s, int layerMask, bool hitTriggers) const
{
    return (hitTriggers || !s.trigger) && LayerMask::Contains(layerMask, s.object->layer());
}

int PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, bool hitTriggers, std::span<Collider*> results)
{
    if (results.empty()) {
        return 0;
    }
    Refresh();
    Gather(shape.aabb(), _candidates, true,
        [&](int index) { return Accepts(_slots[static_cast<size_t>(index)], layerMask, hitTriggers); });
    size_t count = 0;
    for (const int index : _candidates) {
        const Slot& s = _slots[static_cast<size_t>(index)];
        if (ShapeMath::Overlap(shape, s.shape)) {
            results[count++] = s.collider;
            if (count == results.size()) {
                break;
            }
        }
    }
    return static_cast<int>(count);
}

template <class F>
void PhysicsWorld::WalkRay(const Vector3& o, const Vector3& d, float maxDistance, F&& visit)
{
    // Clip the ray to the cells in use, then step through them in the order the ray crosses.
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
    int cell[2] = {std::clamp(static_cast<int>(std::floor(start.x / _cellSize)), _gridX0, _gridX1),
        std::clamp(static_cast<int>(std::floor(start.z / _cellSize)), _gridZ0, _gridZ1)};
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
        if (!visit(CellKey(cell[0], cell[1]), t)) {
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
void PhysicsWorld::VisitCellOnce(int64_t key, F&& visit)
{
    const auto it = _cells.find(key);
    if (it == _cells.end()) {
        return;
    }
    for (const int index : it->second) {
        Slot& s = _slots[static_cast<size_t>(index)];
        if (s.stamp != _stamp) {
            s.stamp = _stamp;
            visit(index);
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
        const Slot& s = _slots[static_cast<size_t>(index)];
        if (!Accepts(s, layerMask, hitTriggers)) {
            return;
        }
        float distance;
        Vector3 normal;
        if (!ShapeMath::Raycast(s.shape, origin, dir, bestDistance, distance, normal)) {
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
    if (_anyInGrid) {
        ++_stamp;
        WalkRay(origin, dir, maxDistance, [&](int64_t key, float tCell) {
            // A hit lies in the cell holding its point, so no later cell can hold a nearer one.
            if (found && tCell > bestDistance) {
                return false;
            }
            VisitCellOnce(key, test);
            return true;
        });
    }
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
        ++_stamp;
        for (const int index : _oversized) {
            _slots[static_cast<size_t>(index)].stamp = _stamp;
            _candidates.push_back(index);
        }
        if (_anyInGrid) {
            WalkRay(origin, dir, maxDistance, [&](int64_t key, float) {
                VisitCellOnce(key, [this](int index) { _candidates.push_back(index); });
                return true;
            });
        }
    }
    SortBySeq(_candidates);
    size_t count = 0;
    for (const int index : _candidates) {
        const Slot& s = _slots[static_cast<size_t>(index)];
        float distance;
        Vector3 normal;
        if (Accepts(s, layerMask, hitTriggers) && ShapeMath::Raycast(s.shape, origin, dir, maxDistance, distance, normal)) {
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

void PhysicsWorld::GatherSolids(const Bounds& area, const Collider* self, std::vector<int>& out)
{
    const Transform* own = self->transform();
    const int ownLayer = self->layer();
    // Colliders of the mover's own hierarchy move with it and would push it for ever.
    Gather(area, out, true, [&](int index) {
        const Slot& s = _slots[static_cast<size_t>(index)];
        return !s.trigger && LayersCollide(ownLayer, s.object->layer()) && !s.collider->transform()->IsChildOf(own);
    });
}

bool PhysicsWorld::Touching(int a, int b) const
{
    const Slot& sa = _slots[static_cast<size_t>(a)];
    const Slot& sb = _slots[static_cast<size_t>(b)];
    return LayersCollide(sa.object->layer(), sb.object->layer()) && ShapeMath::Overlap(sa.shape, sb.shape);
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
        Slot& s = _slots[static_cast<size_t>(index)];
        if (s.collider != nullptr && s.trigDirty) {
            s.trigDirty = false;
            s.movedPass = _pass;
            _passMoved.push_back(index);
        }
    }
    _dirtyTrig.clear();
    SortBySeq(_passMoved);

    _ended.clear();
    for (const int m : _passMoved) {
        const std::vector<int>& list = _contacts[static_cast<size_t>(m)];
        for (size_t i = 0; i < list.size();) {
            const int other = list[i];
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
        Slot& sm = _slots[static_cast<size_t>(m)];
        sm.pairedPass = _pass;
        const int layer = sm.object->layer();
        // A moved collider met earlier in this pass has already been paired with this one.
        Gather(sm.aabb, _candidates, false, [&](int c) {
            const Slot& sc = _slots[static_cast<size_t>(c)];
            return sc.pairedPass != _pass && (sm.trigger || sc.trigger) && sc.object != sm.object &&
                   LayersCollide(layer, sc.object->layer());
        });
        for (const int c : _candidates) {
            if (!InContact(m, c) && ShapeMath::Overlap(sm.shape, _slots[static_cast<size_t>(c)].shape)) {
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
    const std::vector<int>& la = _contacts[static_cast<size_t>(a)];
    const std::vector<int>& lb = _contacts[static_cast<size_t>(b)];
    // Search the shorter side: a bullet has a few contacts, a big trigger zone may have many.
    return la.size() <= lb.size() ? std::find(la.begin(), la.end(), b) != la.end()
                                  : std::find(lb.begin(), lb.end(), a) != lb.end();
}

void PhysicsWorld::AddContact(int a, int b)
{
    _contacts[static_cast<size_t>(a)].push_back(b);
    _contacts[static_cast<size_t>(b)].push_back(a);
}

void PhysicsWorld::RemoveContact(int a, int b)
{
    DropContact(_contacts[static_cast<size_t>(a)], b);
    DropContact(_contacts[static_cast<size_t>(b)], a);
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
