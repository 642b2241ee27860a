#include "engine/pathfinding/AvoidanceAgent.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

QV_REGISTER_TYPE(AvoidanceAgent)

namespace {

// Below it a part's square could underflow.
constexpr float kSmallestReach = 1e-18f;
// Agents past these (and any not finite) are not bucketed: every query tests them.
constexpr float kLargestRadius = 1e4f;
constexpr float kLargestCellIndex = 1073741824.0f; // 2^30
// A query spanning more cells than this tests every agent instead.
constexpr int kMostCells = 64;

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

} // namespace

// Buckets of the ground plane, each chaining the agents whose position falls in it. An agent's
// transform is watched, so one that moved (or whose parent moved) is bucketed anew before the
// next query; radii are checked once a frame.
struct AvoidanceGrid {
    enum class State : uint8_t { Free, Pending, Bucketed, Wild };
    struct Slot {
        AvoidanceAgent* agent = nullptr;
        Transform* watched = nullptr;
        int cx = 0;
        int cz = 0;
        int prev = -1; // in the bucket's chain
        int next = -1;
        int nextOnTransform = -1; // another agent watching the same transform
        float radius = 0.0f;      // as bucketed
        Vector3 at{0.0f};         // the position as bucketed: where it is while bucketed
        State state = State::Free;
        bool queued = false; // in `pending`
    };

    std::vector<AvoidanceAgent*> enabled; // in the order they were enabled
    uint64_t nextOrder = 1;
    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<int> pending;
    std::vector<int> wild;
    std::vector<int> heads; // a power of two of bucket chains
    float cell = 1.0f;
    float perCell = 1.0f;
    float maxRadius = 0.0f; // at least every bucketed agent's radius
    int placed = 0;         // bucketed or wild
    int syncedFrame = -1;
    bool rebuild = false;
    std::vector<std::pair<uint64_t, const AvoidanceAgent*>> found;

    static AvoidanceGrid& Get()
    {
        static AvoidanceGrid grid;
        return grid;
    }

    static void OnWatched(Transform*, uint32_t tag)
    {
        AvoidanceGrid& g = Get();
        for (int s = static_cast<int>(tag) - 1; s >= 0; s = g.slots[static_cast<size_t>(s)].nextOnTransform) {
            g.Queue(s);
        }
    }

    void Queue(int s)
    {
        Slot& slot = slots[static_cast<size_t>(s)];
        if (!slot.queued) {
            slot.queued = true;
            pending.push_back(s);
        }
    }

    uint32_t Bucket(int cx, int cz) const
    {
        const uint32_t h = static_cast<uint32_t>(cx) * 0x9E3779B1u ^ static_cast<uint32_t>(cz) * 0x85EBCA77u;
        return (h ^ (h >> 15)) & static_cast<uint32_t>(heads.size() - 1);
    }

    void Unplace(int s)
    {
        Slot& slot = slots[static_cast<size_t>(s)];
        if (slot.state == State::Bucketed && !heads.empty()) {
            if (slot.prev >= 0) {
                slots[static_cast<size_t>(slot.prev)].next = slot.next;
            } else {
                heads[Bucket(slot.cx, slot.cz)] = slot.next;
            }
            if (slot.next >= 0) {
                slots[static_cast<size_t>(slot.next)].prev = slot.prev;
            }
            --placed;
        } else if (slot.state == State::Bucketed) {
            --placed;
        } else if (slot.state == State::Wild) {
            std::erase(wild, s);
            --placed;
        }
        slot.prev = slot.next = -1;
        slot.state = State::Pending;
    }

    void Place(int s)
    {
        Slot& slot = slots[static_cast<size_t>(s)];
        // Reading the placement arms the watch again.
        const Vector3 q = slot.watched->position();
        const float radius = slot.agent->radius;
        const float fx = q.x * perCell;
        const float fz = q.z * perCell;
        const bool tame = std::abs(fx) < kLargestCellIndex && std::abs(fz) < kLargestCellIndex && std::abs(radius) <= kLargestRadius;
        if (tame && slot.state == State::Bucketed && !heads.empty() && static_cast<int>(std::floor(fx)) == slot.cx &&
            static_cast<int>(std::floor(fz)) == slot.cz) {
            // Still in its bucket (most moves of a frame): the chain stays as it is.
            slot.at = q;
            slot.radius = radius;
            maxRadius = std::max(maxRadius, radius);
            rebuild = rebuild || maxRadius > cell;
            return;
        }
        Unplace(s);
        slot.at = q;
        slot.radius = radius;
        ++placed;
        if (!tame) {
            slot.state = State::Wild;
            wild.push_back(s);
            return;
        }
        slot.state = State::Bucketed;
        slot.cx = static_cast<int>(std::floor(fx));
        slot.cz = static_cast<int>(std::floor(fz));
        maxRadius = std::max(maxRadius, slot.radius);
        rebuild = rebuild || maxRadius > cell || static_cast<size_t>(placed) * 2 > heads.size();
        if (heads.empty()) {
            return; // the rebuild places it
        }
        int& head = heads[Bucket(slot.cx, slot.cz)];
        slot.next = head;
        if (head >= 0) {
            slots[static_cast<size_t>(head)].prev = s;
        }
        head = s;
    }

    void Rebuild()
    {
        rebuild = false;
        cell = std::max(2.0f * maxRadius, 0.25f);
        perCell = 1.0f / cell;
        const size_t live = slots.size() - freeSlots.size();
        size_t size = 64;
        while (size < live * 4) {
            size *= 2;
        }
        heads.assign(size, -1);
        wild.clear();
        placed = 0;
        for (size_t s = 0; s < slots.size(); ++s) {
            if (slots[s].state != State::Free) {
                slots[s].state = State::Pending;
                slots[s].prev = slots[s].next = -1;
                Place(static_cast<int>(s));
            }
        }
        rebuild = false;
    }

    // Brings every agent's bucket up to date.
    void Sync()
    {
        const int frame = Time::frameCount();
        const bool newFrame = frame != syncedFrame;
        syncedFrame = frame;
        if (newFrame) {
            for (size_t s = 0; s < slots.size(); ++s) {
                const Slot& slot = slots[s];
                if (slot.state != State::Free && (!SameBits(slot.agent->radius, slot.radius) || slot.agent->transform() != slot.watched)) {
                    Rewatch(static_cast<int>(s));
                    Queue(static_cast<int>(s));
                }
            }
        }
        for (size_t i = 0; i < pending.size(); ++i) {
            const int s = pending[i];
            slots[static_cast<size_t>(s)].queued = false;
            if (slots[static_cast<size_t>(s)].state != State::Free) {
                Place(s);
            }
        }
        pending.clear();
        if (newFrame) {
            // Radii may have shrunk or gone: the reach of a query follows the agents there are.
            float most = 0.0f;
            for (const Slot& slot : slots) {
                if (slot.state == State::Bucketed) {
                    most = std::max(most, slot.radius);
                }
            }
            maxRadius = most;
            rebuild = rebuild || (8.0f * maxRadius < cell && cell > 0.25f);
        }
        if (rebuild) {
            Rebuild();
        }
    }

    // The push's own first tests, on the bucketed position (the current one), so that only
    // agents that may push are read further.
    static bool MayPush(const AvoidanceAgent& self, const Vector3& p, const Slot& slot)
    {
        const AvoidanceAgent& other = *slot.agent;
        const Vector3& q = slot.at;
        if (p.y > q.y + other.height || q.y > p.y + self.height) {
            return false;
        }
        const float reach = self.radius + other.radius;
        return !(reach >= kSmallestReach && (std::abs(p.x - q.x) >= reach || std::abs(p.z - q.z) >= reach));
    }

    // Gathers the agents that may push `self` at p, in the order they were enabled; false when
    // every agent must be tested instead.
    bool Gather(const AvoidanceAgent& self, const Vector3& p)
    {
        found.clear();
        const float reach = self.radius + maxRadius;
        if (!(std::abs(p.x * perCell) < kLargestCellIndex && std::abs(p.z * perCell) < kLargestCellIndex) ||
            !(std::abs(self.radius) <= kLargestRadius)) {
            return false;
        }
        // Below zero no bucketed agent reaches; the margin covers the rounding of the bounds.
        if (reach >= 0.0f && !heads.empty()) {
            const float r = reach * 1.00001f + (std::abs(p.x) + std::abs(p.z)) * 1e-6f + 1e-6f;
            const int x0 = static_cast<int>(std::floor((p.x - r) * perCell));
            const int x1 = static_cast<int>(std::floor((p.x + r) * perCell));
            const int z0 = static_cast<int>(std::floor((p.z - r) * perCell));
            const int z1 = static_cast<int>(std::floor((p.z + r) * perCell));
            if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMostCells) {
                return false;
            }
            for (int cz = z0; cz <= z1; ++cz) {
                for (int cx = x0; cx <= x1; ++cx) {
                    for (int s = heads[Bucket(cx, cz)]; s >= 0; s = slots[static_cast<size_t>(s)].next) {
                        const Slot& slot = slots[static_cast<size_t>(s)];
                        if (slot.cx == cx && slot.cz == cz && slot.agent != &self && MayPush(self, p, slot)) {
                            found.emplace_back(slot.agent->_order, slot.agent);
                        }
                    }
                }
            }
        }
        for (const int s : wild) {
            const AvoidanceAgent* agent = slots[static_cast<size_t>(s)].agent;
            if (agent != &self) {
                found.emplace_back(agent->_order, agent);
            }
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return true;
    }

    void Watch(int s)
    {
        Slot& slot = slots[static_cast<size_t>(s)];
        slot.watched = slot.agent->transform();
        slot.nextOnTransform = static_cast<int>(slot.watched->watchTag()) - 1;
        slot.watched->SetWatchTag(static_cast<uint32_t>(s + 1));
    }

    void Unwatch(int s)
    {
        Slot& slot = slots[static_cast<size_t>(s)];
        if (slot.watched == nullptr) {
            return;
        }
        const int first = static_cast<int>(slot.watched->watchTag()) - 1;
        if (first == s) {
            slot.watched->SetWatchTag(static_cast<uint32_t>(slot.nextOnTransform + 1));
        } else {
            for (int o = first; o >= 0; o = slots[static_cast<size_t>(o)].nextOnTransform) {
                if (slots[static_cast<size_t>(o)].nextOnTransform == s) {
                    slots[static_cast<size_t>(o)].nextOnTransform = slot.nextOnTransform;
                    break;
                }
            }
        }
        slot.watched = nullptr;
        slot.nextOnTransform = -1;
    }

    void Rewatch(int s)
    {
        Unwatch(s);
        Watch(s);
    }

    // Each list holds at most one entry per slot: when the slots outgrow them, room for twice as
    // many at once, so a crowd that grows in battle frames does not reach a new high one entry
    // at a time in every list.
    void Reserve(size_t slotCount)
    {
        if (slotCount <= found.capacity()) {
            return;
        }
        const size_t room = std::max<size_t>(64, 2 * slotCount);
        enabled.reserve(room);
        slots.reserve(room);
        freeSlots.reserve(room);
        pending.reserve(room);
        wild.reserve(room);
        found.reserve(room);
    }

    void Add(AvoidanceAgent* agent)
    {
        Transform::SetWatchListener(&AvoidanceGrid::OnWatched);
        Reserve(slots.size() + 1);
        int s;
        if (!freeSlots.empty()) {
            s = freeSlots.back();
            freeSlots.pop_back();
        } else {
            s = static_cast<int>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[static_cast<size_t>(s)];
        slot.agent = agent;
        slot.state = State::Pending;
        agent->_slot = s;
        Watch(s);
        Queue(s);
    }

    void Remove(AvoidanceAgent* agent)
    {
        const int s = agent->_slot;
        if (s < 0) {
            return;
        }
        Unplace(s);
        Unwatch(s);
        Slot& slot = slots[static_cast<size_t>(s)];
        slot.agent = nullptr;
        slot.state = State::Free;
        freeSlots.push_back(s);
        agent->_slot = -1;
    }
};

void AvoidanceAgent::OnEnable()
{
    AvoidanceGrid& g = AvoidanceGrid::Get();
    _order = g.nextOrder++;
    g.Add(this);
    g.enabled.push_back(this);
}

void AvoidanceAgent::OnDisable()
{
    AvoidanceGrid& g = AvoidanceGrid::Get();
    std::erase(g.enabled, this);
    g.Remove(this);
}

void AvoidanceAgent::SetTarget(const Vector3& position, float speed, float maxSpeed)
{
    _target = position;
    _speed = speed;
    _maxSpeed = maxSpeed;
    _hasTarget = true;
}

Vector3 AvoidanceAgent::Desired(const Vector3& p, float deltaTime) const
{
    if (!_hasTarget || !(_speed > 0.0f)) {
        return Vector3(0.0f);
    }
    const Vector3 to(_target.x - p.x, 0.0f, _target.z - p.z);
    const float distance = glm::length(to);
    return distance > 0.0f ? to / distance * std::min(_speed, distance / deltaTime) : Vector3(0.0f);
}

void AvoidanceAgent::AddPush(const Vector3& p, const AvoidanceAgent& other, float deltaTime, Vector3& separation) const
{
    const Vector3 q = other.transform()->position();
    if (p.y > q.y + other.height || q.y > p.y + height) {
        return;
    }
    const Vector3 off(p.x - q.x, 0.0f, p.z - q.z);
    const float reach = radius + other.radius;
    // Most neighbours are out of reach along one axis already, and then in the plane too: a
    // rounded length is never below one of its parts (squares that do not underflow).
    if (reach >= kSmallestReach && (std::abs(off.x) >= reach || std::abs(off.z) >= reach)) {
        return;
    }
    const float distance = glm::length(off);
    if (distance >= reach) {
        return;
    }
    const Vector3 away = distance > 1e-6f ? off / distance : Vector3(_order > other._order ? 1.0f : -1.0f, 0.0f, 0.0f);
    separation += away * ((reach - distance) * 0.5f / deltaTime);
}

Vector3 AvoidanceAgent::Limited(const Vector3& desired, const Vector3& separation, float deltaTime) const
{
    const float limit = _maxSpeed > 0.0f ? _maxSpeed : std::max(_speed, 0.0f);
    return Math::ClampMagnitude(desired + separation, limit) * deltaTime;
}

Vector3 AvoidanceAgent::CalculateMovementDelta(float deltaTime) const
{
    if (!(deltaTime > 0.0f)) {
        return Vector3(0.0f);
    }
    const Vector3 p = transform()->position();
    const Vector3 desired = Desired(p, deltaTime);
    AvoidanceGrid& g = AvoidanceGrid::Get();
    g.Sync();
    if (!g.Gather(*this, p)) {
        return CalculateMovementDeltaByScan(deltaTime);
    }
    Vector3 separation(0.0f);
    for (const auto& [order, other] : g.found) {
        AddPush(p, *other, deltaTime, separation);
    }
    return Limited(desired, separation, deltaTime);
}

Vector3 AvoidanceAgent::CalculateMovementDeltaByScan(float deltaTime) const
{
    if (!(deltaTime > 0.0f)) {
        return Vector3(0.0f);
    }
    const Vector3 p = transform()->position();
    const Vector3 desired = Desired(p, deltaTime);
    Vector3 separation(0.0f);
    for (const AvoidanceAgent* other : AvoidanceGrid::Get().enabled) {
        if (other != this) {
            AddPush(p, *other, deltaTime, separation);
        }
    }
    return Limited(desired, separation, deltaTime);
}

} // namespace Engine
