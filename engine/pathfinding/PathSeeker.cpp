#include "engine/pathfinding/PathSeeker.h"

#include "engine/Runtime.h"
#include "engine/pathfinding/PathFinder.h"

#include <vector>

namespace Engine {

QV_REGISTER_TYPE(PathSeeker)

namespace {

struct Request {
    Ref<PathSeeker> seeker;
    uint64_t ticket;
    Vector3 start;
    Vector3 end;
    PathSeeker::OnPathDelegate callback;
};

struct RequestQueue {
    std::vector<Request> pending;
    std::vector<Request> batch;
    // Results handed out before: one that nobody holds any more is filled again.
    std::vector<std::shared_ptr<Path>> paths;
    uint64_t nextTicket = 1;
    bool hooked = false;
    size_t seekers = 0; // made and not yet destroyed
};

RequestQueue& Queue()
{
    static RequestQueue queue;
    return queue;
}

std::shared_ptr<Path> FreePath(RequestQueue& q)
{
    for (const std::shared_ptr<Path>& path : q.paths) {
        if (path.use_count() == 1 && path->claimCount() == 0) {
            path->error = false;
            path->errorLog.clear();
            path->vectorPath.clear();
            return path;
        }
    }
    return q.paths.emplace_back(std::make_shared<Path>());
}

// A way of at most this many points fits a prepared path (the grid's searches give longer ones
// seldom, and grow the path then).
constexpr size_t kPathRoom = 64;

// Every seeker has at most one request pending and holds at most one path: room for all of them
// is made while seekers are made, not when they first ask in a battle frame.
void Prepare(RequestQueue& q)
{
    if (q.pending.capacity() < q.seekers) {
        const size_t room = 2 * q.seekers;
        q.pending.reserve(room);
        q.batch.reserve(room);
        q.paths.reserve(room);
    }
    while (q.paths.size() < q.seekers) {
        q.paths.emplace_back(std::make_shared<Path>())->Reserve(kPathRoom);
    }
}

} // namespace

void PathSeeker::Awake()
{
    RequestQueue& q = Queue();
    ++q.seekers;
    Prepare(q);
}

void PathSeeker::OnDestroy()
{
    RequestQueue& q = Queue();
    if (q.seekers > 0) {
        --q.seekers;
    }
}

void PathSeeker::StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback)
{
    RequestQueue& q = Queue();
    if (!q.hooked) {
        q.hooked = true;
        Runtime::AddHook(HookPhase::FrameStart, [] { PathSeeker::ProcessRequests(); });
    }
    _pending = true;
    _ticket = q.nextTicket++;
    q.pending.push_back({Ref<PathSeeker>(this), _ticket, start, end, std::move(callback)});
}

void PathSeeker::CancelCurrentPathRequest()
{
    _pending = false;
    _ticket = 0;
}

void PathSeeker::ProcessRequests()
{
    RequestQueue& q = Queue();
    if (q.pending.empty()) {
        return;
    }
    // Requests made by the callbacks wait for the next frame; the two lists trade storage.
    std::vector<Request>& batch = q.batch;
    batch.swap(q.pending);
    for (Request& r : batch) {
        PathSeeker* seeker = r.seeker.get();
        if (seeker == nullptr || !seeker->_pending || seeker->_ticket != r.ticket) {
            continue;
        }
        const std::shared_ptr<Path> path = FreePath(q);
        if (PathFinder* finder = PathFinder::active()) {
            finder->FindPathNow(r.start, r.end, *path);
        } else {
            path->error = true;
            path->errorLog = "No active path finder";
        }
        seeker->_pending = false;
        if (r.callback) {
            Runtime::RunGuarded("path callback", [&] { r.callback(path); });
        }
    }
    batch.clear();
}

} // namespace Engine
