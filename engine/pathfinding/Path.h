#pragma once
// The result of a path request: the way points from start to end, or an error with its text.
// Holders claim a path while they keep it and release it when done.
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Engine {

class Path {
public:
    bool error = false;
    std::string errorLog;
    std::vector<Vector3> vectorPath;

    // Claiming twice with one owner, or releasing without a claim, is logged and ignored.
    void Claim(const void* owner);
    void Release(const void* owner);
    int claimCount() const { return static_cast<int>(_claimedBy.size()); }
    bool IsClaimedBy(const void* owner) const;
    // Room for a way of this many points and a few holders, made before the path is first used.
    void Reserve(size_t points);

private:
    std::vector<const void*> _claimedBy;
};

} // namespace Engine
