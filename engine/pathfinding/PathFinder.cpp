/*
 * Owns the grids and hands each path request to one of them. Enabled instances line up in a shared
 * list, so disabling the front one passes the active role to the next. Awake builds the grids from
 * the settings list, and scans and area updates then go to every grid in turn.
 */
#include "engine/pathfinding/PathFinder.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(PathFinder)

namespace {

// Enabled path finders in the order they were enabled; the first is the active one.
std::vector<PathFinder*>& Enabled()
{
    static std::vector<PathFinder*> enabled;
    return enabled;
}

} // namespace

PathFinder* PathFinder::active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void PathFinder::Awake()
{
    for (const GridGraphSettings& s : graphs) {
        _graphs.push_back(std::make_unique<GridGraph>(s));
    }
}

void PathFinder::OnEnable() { Enabled().push_back(this); }

void PathFinder::OnDisable() { std::erase(Enabled(), this); }

void PathFinder::Scan()
{
    for (const auto& g : _graphs) {
        g->Scan();
    }
}

void PathFinder::UpdateGraphs(const Bounds& bounds)
{
    for (const auto& g : _graphs) {
        g->UpdateArea(bounds);
    }
}

GridGraph* PathFinder::AddGraph(const GridGraphSettings& settings)
{
    // Settings and grid are appended together to keep the two lists parallel.
    graphs.push_back(settings);
    _graphs.push_back(std::make_unique<GridGraph>(settings));
    return _graphs.back().get();
}

GridGraph* PathFinder::graph(int index) const
{
    return (index >= 0 && index < graphCount()) ? _graphs[static_cast<size_t>(index)].get() : nullptr;
}

void PathFinder::FindPathNow(const Vector3& from, const Vector3& to, Path& out)
{
    if (_graphs.empty()) {
        // A caller may pass a path used before; replacing it whole leaves no old way points beside
        // the error.
        out = Path{};
        out.error = true;
        out.errorLog = "The path finder has no graph";
        return;
    }
    GridGraph* chosen = _graphs.front().get();
    // Where grids overlap the earlier one wins. The goal plays no part in the choice.
    for (const auto& g : _graphs) {
        if (g->Contains(from)) {
            chosen = g.get();
            break;
        }
    }
    chosen->FindPath(from, to, out);
}

} // namespace Engine
