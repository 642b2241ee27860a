#pragma once
// A snapshot of a transform's world position and rotation that keeps a handle to it: the target
// passed between attacks, guns and bullets. Callers hold snapshots by pointer; none is the
// empty target.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Game {

class GameTransform {
public:
    explicit GameTransform(Engine::Transform* trans);

    // Copies the transform again while it exists; a snapshot of a destroyed object keeps its
    // last place.
    GameTransform& Update();

    // Present snapshots have no identity of their own, so any two compare equal; only an empty
    // one differs from a present one.
    static bool Equals(const GameTransform* a, const GameTransform* b);

    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Transform> realTransform;
};

} // namespace Game
