#pragma once
// The scene's path finder: its grid graphs, scanned from the scene's colliders, and the
// asynchronous requests of the seekers. The first enabled path finder is the active instance.
#include "engine/Component.h"
#include "engine/pathfinding/GridGraph.h"

#include <memory>
#include <vector>

namespace Engine {

class PathFinder : public Component {
    QV_COMPONENT(PathFinder, Component, "Engine.PathFinder")

public:
    std::vector<GridGraphSettings> graphs;
    QV_FIELDS(graphs)

    // The active instance, or null.
    static PathFinder* active();

    // Scans every graph again (after a stage is built). Graphs not scanned yet scan themselves
    // at their first request.
    void Scan();
    // Scans again the nodes of every graph that a change inside `bounds` can affect.
    void UpdateGraphs(const Bounds& bounds);
    GridGraph* AddGraph(const GridGraphSettings& settings);
    int graphCount() const { return static_cast<int>(_graphs.size()); }
    GridGraph* graph(int index) const;
    // A path now, on the first graph that contains `from` (or the first graph).
    void FindPathNow(const Vector3& from, const Vector3& to, Path& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<GridGraph>> _graphs;
};

} // namespace Engine
