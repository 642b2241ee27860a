#pragma once
// A grid of square nodes over the ground plane. A scan finds each node's ground height with a
// ray cast down onto `groundMask` (no mask: flat at the centre's height) and marks it blocked
// when a capsule of collisionRadius and collisionHeight standing on it meets a solid collider
// of `obstacleMask`. Nodes connect to their eight neighbours; a diagonal needs both sides open.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/pathfinding/Path.h"
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct GridGraphSettings {
    Vector3 center{0.0f};
    int width = 100; // nodes along X
    int depth = 100; // nodes along Z
    float nodeSize = 1.0f;
    int obstacleMask = 0;
    int groundMask = 0;
    float collisionRadius = 0.5f;
    float collisionHeight = 2.0f;
    float scanHeight = 10.0f; // ground rays start this far above the centre and reach as far below
    QV_JSON(GridGraphSettings, center, width, depth, nodeSize, obstacleMask, groundMask, collisionRadius,
        collisionHeight, scanHeight)
};

class GridGraph {
public:
    explicit GridGraph(const GridGraphSettings& settings);

    const GridGraphSettings& settings() const { return _settings; }
    bool scanned() const { return _scanned; }
    void Scan();
    // Scans again the nodes a change inside `bounds` can affect.
    void UpdateArea(const Bounds& bounds);

    bool Contains(const Vector3& point) const;
    bool IsWalkable(int x, int z) const;
    Vector3 NodePosition(int x, int z) const;

    // A* from the walkable node nearest `from` to the one nearest `to`. Ties on the estimated
    // total go to the node nearer the goal, then to the lower node index (z-major). The way
    // points are `from`, the node centres after the first, and `to` when its own node is the
    // last one (its nearest walkable node's centre otherwise).
    void FindPath(const Vector3& from, const Vector3& to, Path& out);

private:
    struct Node {
        Vector3 position{0.0f};
        bool walkable = false;
    };
    struct OpenEntry {
        int f;
        int h;
        int node;
        // The heap pops the greatest: the best entry is the greatest.
        bool operator<(const OpenEntry& o) const;
    };
    int Index(int x, int z) const { return z * _settings.width + x; }
    void ScanNode(int x, int z);
    void CellOf(const Vector3& p, int& x, int& z) const;
    int NearestWalkable(const Vector3& p) const;
    int Heuristic(int a, int b) const;

    GridGraphSettings _settings;
    std::vector<Node> _nodes;
    bool _scanned = false;
    // Search scratch, kept between searches.
    std::vector<int> _cost;
    std::vector<int> _parent;
    std::vector<uint32_t> _seen;
    std::vector<uint32_t> _closed;
    std::vector<OpenEntry> _open; // the search heap
    std::vector<int> _way;
    uint32_t _search = 0;
};

} // namespace Engine
