/*
 * Keeps a path's holders as bare addresses that are compared but never dereferenced, so a claim
 * neither owns its holder nor keeps it alive.
 */
#include "engine/pathfinding/Path.h"

#include "engine/Log.h"

#include <algorithm>

namespace Engine {

bool Path::IsClaimedBy(const void* owner) const
{
    return std::find(_claimedBy.begin(), _claimedBy.end(), owner) != _claimedBy.end();
}

void Path::Claim(const void* owner)
{
    if (owner == nullptr || IsClaimedBy(owner)) {
        Debug::LogError("Path claimed twice by the same owner");
        return;
    }
    _claimedBy.push_back(owner);
}

void Path::Reserve(size_t points)
{
    vectorPath.reserve(points);
    // Only capacity changes here, so claimCount() stays as it was; more than four holders still
    // fit, by growing the list.
    _claimedBy.reserve(4);
}

void Path::Release(const void* owner)
{
    const auto it = std::find(_claimedBy.begin(), _claimedBy.end(), owner);
    if (it == _claimedBy.end()) {
        Debug::LogError("Path released by an owner that did not claim it");
        return;
    }
    _claimedBy.erase(it);
}

} // namespace Engine
