#pragma once
// What a scene unload does to a pool of scene objects.
#include <cstdint>

namespace QV {

enum class OnLoadType : uint8_t {
    NothingOnload = 0,
    ReturnActiveOnload = 1, // handed-out instances go back to the store
    ClearAllOnload = 2,     // every instance is destroyed; the pool stays
    RemoveOnload = 3,       // instances belong to the scene and go with it
};

} // namespace QV
