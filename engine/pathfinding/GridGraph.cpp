/*
 * Lays a rectangular grid of square nodes over the ground and finds the cheapest eight-way route
 * across it with A*. Scanning probes physics once per node and stores a height and a walkable
 * flag; searches then read those stored results, so a changed scene shows up only after its area
 * is scanned again. A search snaps both ends to walkable nodes, expands nodes from a heap, walks
 * the parent links back from the goal and writes world points into the caller's path. Costs,
 * parents, stamps, the heap and the node list are members reused by each search, so searches on
 * one graph must not overlap.
 */
#include "engine/pathfinding/GridGraph.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Step costs are integers, a diagonal being about 1.414 times a straight step, so sums are exact
// and equal routes compare as equal.
constexpr int kStraight = 1000;
constexpr int kDiagonal = 1414;
constexpr float kGroundLift = 0.05f;

} // namespace

// Reversed on purpose: the standard heap functions keep the largest entry in front, so the entry
// with the lowest f must compare as largest. Ties go to the lower h, then to the lower node index,
// which makes the expansion order repeatable.
bool GridGraph::OpenEntry::operator<(const OpenEntry& o) const
{
    if (f != o.f) {
        return f > o.f;
    }
    if (h != o.h) {
        return h > o.h;
    }
    return node > o.node;
}

GridGraph::GridGraph(const GridGraphSettings& settings) : _settings(settings)
{
    _settings.width = std::max(_settings.width, 1);
    _settings.depth = std::max(_settings.depth, 1);
    // Written as a negation so that NaN is replaced too; CellOf divides by this size.
    if (!(_settings.nodeSize > 0.0f)) {
        _settings.nodeSize = 1.0f;
    }
    const size_t n = static_cast<size_t>(_settings.width) * static_cast<size_t>(_settings.depth);
    _nodes.resize(n);
    _cost.resize(n);
    _parent.resize(n);
    // Stamps hold the number of the search that last touched a node, so raising the counter makes
    // them all stale without clearing the arrays.
    _seen.assign(n, 0);
    _closed.assign(n, 0);
    // Searches run in battle frames: a way holds each node at most once, and the open heap
    // seldom more than that, so neither grows search by search.
    _open.reserve(n);
    _way.reserve(n);
}

// Gives a node's centre at the height of the grid's centre. With width 4 and node size 1, x = 0
// lies at -1.5 and x = 3 at +1.5 from the centre.
Vector3 GridGraph::NodePosition(int x, int z) const
{
    const float s = _settings.nodeSize;
    return _settings.center + Vector3((static_cast<float>(x) + 0.5f - static_cast<float>(_settings.width) * 0.5f) * s,
                                  0.0f, (static_cast<float>(z) + 0.5f - static_cast<float>(_settings.depth) * 0.5f) * s);
}

void GridGraph::ScanNode(int x, int z)
{
    Node& node = _nodes[static_cast<size_t>(Index(x, z))];
    Vector3 p = NodePosition(x, z);
    node.walkable = true;
    if (_settings.groundMask != 0) {
        RaycastHit hit;
        const Vector3 top(p.x, _settings.center.y + _settings.scanHeight, p.z);
        // The ray starts scanHeight above the grid's centre and is twice that long, so ground is
        // found up to scanHeight above or below it. A miss leaves the node unwalkable.
        if (Physics::Raycast(top, Math::kDown, hit, _settings.scanHeight * 2.0f, _settings.groundMask,
                QueryTriggerInteraction::Ignore)) {
            p.y = hit.point.y;
        } else {
            node.walkable = false;
        }
    }
    node.position = p;
    if (node.walkable && _settings.obstacleMask != 0) {
        const float r = _settings.collisionRadius;
        const Vector3 bottom = p + Vector3(0.0f, r + kGroundLift, 0.0f);
        // The capsule hangs slightly above the ground so that the ground itself does not block the
        // node. With radius 0.5 and height 2 the sphere centres sit at 0.55 and 1.5; for a height
        // below about two radii the maximum keeps the top from sinking under the bottom, leaving a
        // sphere.
        const Vector3 top = p + Vector3(0.0f, std::max(_settings.collisionHeight - r, r + kGroundLift), 0.0f);
        Collider* one[1];
        // One overlap settles the answer, so room for a single collider is enough.
        node.walkable = Physics::OverlapCapsuleNonAlloc(
                            bottom, top, r, one, _settings.obstacleMask, QueryTriggerInteraction::Ignore) == 0;
    }
}

void GridGraph::Scan()
{
    for (int z = 0; z < _settings.depth; ++z) {
        for (int x = 0; x < _settings.width; ++x) {
            ScanNode(x, z);
        }
    }
    _scanned = true;
}

void GridGraph::UpdateArea(const Bounds& bounds)
{
    if (!_scanned) {
        Scan();
        return;
    }
    // A node is affected when its capsule reaches the bounds, even if its centre lies outside
    // them; the extra half node widens the range of cells to match.
    const float reach = _settings.collisionRadius + _settings.nodeSize * 0.5f;
    const Vector3 lo = bounds.min() - Vector3(reach);
    const Vector3 hi = bounds.max() + Vector3(reach);
    int x0, z0, x1, z1;
    CellOf(lo, x0, z0);
    CellOf(hi, x1, z1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            ScanNode(x, z);
        }
    }
}

bool GridGraph::Contains(const Vector3& p) const
{
    const Vector3 lo = NodePosition(0, 0) - Vector3(_settings.nodeSize * 0.5f);
    const Vector3 hi = NodePosition(_settings.width - 1, _settings.depth - 1) + Vector3(_settings.nodeSize * 0.5f);
    return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
}

// Indices outside the grid count as not walkable, so callers may probe neighbours without checking
// the borders.
bool GridGraph::IsWalkable(int x, int z) const
{
    return x >= 0 && z >= 0 && x < _settings.width && z < _settings.depth &&
        _nodes[static_cast<size_t>(Index(x, z))].walkable;
}

void GridGraph::CellOf(const Vector3& p, int& x, int& z) const
{
    const float s = _settings.nodeSize;
    const float fx = (p.x - _settings.center.x) / s + static_cast<float>(_settings.width) * 0.5f;
    const float fz = (p.z - _settings.center.z) / s + static_cast<float>(_settings.depth) * 0.5f;
    // Clamp in float first: a far or non-finite point must not overflow the conversion.
    const auto clampCell = [](float f, int count) {
        // The negated test sends NaN to cell 0 along with negatives. With 10 cells, 9.99 gives 9,
        // and so does 10.0.
        if (!(f >= 0.0f)) {
            return 0;
        }
        return f >= static_cast<float>(count) ? count - 1 : static_cast<int>(f);
    };
    x = clampCell(fx, _settings.width);
    z = clampCell(fz, _settings.depth);
}

int GridGraph::NearestWalkable(const Vector3& p) const
{
    int cx, cz;
    CellOf(p, cx, cz);
    if (IsWalkable(cx, cz)) {
        return Index(cx, cz);
    }
    // Rings outward; the nearest centre wins, then the lower index. A node in ring j is at
    // least j - 1 cells away and one found in ring k at most k * sqrt(2) + 1, so the search
    // goes on to ring k * sqrt(2) + 2.
    const int maxRing = std::max(_settings.width, _settings.depth);
    int best = -1;
    float bestDist = std::numeric_limits<float>::max();
    int stopAfter = maxRing;
    for (int ring = 1; ring <= maxRing && ring <= stopAfter; ++ring) {
        for (int z = cz - ring; z <= cz + ring; ++z) {
            for (int x = cx - ring; x <= cx + ring; ++x) {
                if (std::max(std::abs(x - cx), std::abs(z - cz)) != ring || !IsWalkable(x, z)) {
                    continue;
                }
                const Vector3 d = NodePosition(x, z) - p;
                const float dist = d.x * d.x + d.z * d.z;
                const int index = Index(x, z);
                if (dist < bestDist || (dist == bestDist && index < best)) {
                    bestDist = dist;
                    best = index;
                }
            }
        }
        // Set once, at the first ring with a hit: a hit in ring 3 extends the search to ring 5 + 2
        // = 7.
        if (best >= 0 && stopAfter == maxRing) {
            stopAfter = static_cast<int>(std::ceil(static_cast<float>(ring) * 1.4143f)) + 2;
        }
    }
    return best;
}

// Exact cost on an empty grid, so it never overestimates. For 5 columns and 2 rows apart: 5 * 1000
// + 2 * 414 = 5828, the same as 3 straight and 2 diagonal steps.
int GridGraph::Heuristic(int a, int b) const
{
    const int dx = std::abs(a % _settings.width - b % _settings.width);
    const int dz = std::abs(a / _settings.width - b / _settings.width);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

// On failure the path carries an error text and no points; on success it has at least two points,
// beginning with `from`.
void GridGraph::FindPath(const Vector3& from, const Vector3& to, Path& out)
{
    out.error = false;
    out.errorLog.clear();
    out.vectorPath.clear();
    if (!_scanned) {
        Scan();
    }
    const int start = NearestWalkable(from);
    const int goal = NearestWalkable(to);
    if (start < 0 || goal < 0) {
        out.error = true;
        out.errorLog = start < 0 ? "No walkable node near the start point" : "No walkable node near the end point";
        return;
    }
    ++_search;
    // The heap works as a priority queue does, on storage kept between searches.
    std::vector<OpenEntry>& open = _open;
    open.clear();
    const auto push = [&open](const OpenEntry& e) {
        open.push_back(e);
        std::push_heap(open.begin(), open.end());
    };
    _seen[static_cast<size_t>(start)] = _search;
    _cost[static_cast<size_t>(start)] = 0;
    _parent[static_cast<size_t>(start)] = -1;
    push({Heuristic(start, goal), Heuristic(start, goal), start});
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    bool reached = false;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end());
        const OpenEntry e = open.back();
        open.pop_back();
        const size_t n = static_cast<size_t>(e.node);
        // A node is pushed again whenever a cheaper way to it turns up, so older entries stay in
        // the heap and are dropped here.
        if (_closed[n] == _search) {
            continue;
        }
        _closed[n] = _search;
        // Tested when the goal is popped, not when it is first seen, because a cheaper way to it
        // may still be waiting in the heap.
        if (e.node == goal) {
            reached = true;
            break;
        }
        const int x = e.node % _settings.width;
        const int z = e.node / _settings.width;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kDx[k];
            const int nz = z + kDz[k];
            if (!IsWalkable(nx, nz)) {
                continue;
            }
            // Going from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) open.
            if (k >= 4 && (!IsWalkable(nx, z) || !IsWalkable(x, nz))) {
                continue; // no corner cutting
            }
            const int next = Index(nx, nz);
            const size_t ni = static_cast<size_t>(next);
            if (_closed[ni] == _search) {
                continue;
            }
            const int g = _cost[n] + (k >= 4 ? kDiagonal : kStraight);
            if (_seen[ni] == _search && g >= _cost[ni]) {
                continue;
            }
            _seen[ni] = _search;
            _cost[ni] = g;
            _parent[ni] = e.node;
            const int h = Heuristic(next, goal);
            push({g + h, h, next});
        }
    }
    if (!reached) {
        out.error = true;
        out.errorLog = "No open way between the start and the end point";
        return;
    }
    std::vector<int>& nodes = _way;
    nodes.clear();
    // The start's parent is -1, which ends the walk.
    for (int n = goal; n >= 0; n = _parent[static_cast<size_t>(n)]) {
        nodes.push_back(n);
    }
    std::reverse(nodes.begin(), nodes.end());
    // Paths are reused from a free list with ways of every length: a working room at once.
    constexpr size_t kPathRoom = 64;
    if (out.vectorPath.capacity() < nodes.size() + 1) {
        out.vectorPath.reserve(std::max(nodes.size() + 1, kPathRoom));
    }
    out.vectorPath.push_back(from);
    // Starts at 1 because `from` already stands in for the start node's centre.
    for (size_t i = 1; i < nodes.size(); ++i) {
        out.vectorPath.push_back(_nodes[static_cast<size_t>(nodes[i])].position);
    }
    int tx, tz;
    CellOf(to, tx, tz);
    // CellOf clamps outside points to a border cell, so Contains is needed to tell them apart. The
    // result is also false when the goal was moved to another node because the target's own was
    // blocked.
    const bool toInGoalNode = Contains(to) && Index(tx, tz) == goal;
    if (toInGoalNode) {
        if (nodes.size() > 1) {
            // The exact target replaces the goal node's centre, avoiding a detour through it.
            out.vectorPath.back() = to;
        } else {
            out.vectorPath.push_back(to);
        }
    } else if (nodes.size() == 1) {
        out.vectorPath.push_back(_nodes[static_cast<size_t>(goal)].position);
    }
}

} // namespace Engine
