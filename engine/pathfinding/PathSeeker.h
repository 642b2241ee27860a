#pragma once
// Asks the active path finder for paths. A request is answered later on the main thread: at
// the start of the next frame, requests are searched in the order they were made and each
// callback gets its path (check `error`). A seeker has at most one request pending: a new one
// replaces the pending one, whose callback is then never called. A destroyed seeker's request
// is dropped.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/pathfinding/Path.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class PathSeeker : public Component {
    QV_COMPONENT(PathSeeker, Component, "Engine.PathSeeker")

public:
    using OnPathDelegate = std::function<void(const std::shared_ptr<Path>&)>;

    void StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback);
    // No request pending.
    bool IsDone() const { return !_pending; }
    // Drops the pending request, if any.
    void CancelCurrentPathRequest();

    // Answers every pending request now (the frame start hook; tests).
    static void ProcessRequests();

    void Awake() override;
    void OnDestroy() override;

private:
    bool _pending = false;
    uint64_t _ticket = 0;
};

} // namespace Engine
