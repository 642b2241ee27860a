#pragma once
// The colliders of one area query, copied out of the squad controller's shared buffer before
// anyone acts on them: a hit may kill, a kill may set off a bomb, and that bomb refills the shared
// buffer in the middle of the caller's loop. Iteration skips colliders destroyed meanwhile.
#include "engine/Math.h"

#include <array>
#include <cstddef>

namespace Engine {
class Collider;
}

namespace Game {

class OverlapHits {
public:
    static constexpr int kCapacity = 256;

    // Colliders within radius of center on the layers of mask, in the engine's query order.
    static OverlapHits Sphere(const Engine::Vector3& center, float radius, int mask);

    class Iterator {
    public:
        Iterator(const OverlapHits* hits, int index);
        Engine::Collider* operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return _index != other._index; }

    private:
        void _skipGone();
        const OverlapHits* _hits;
        int _index;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _count); }
    // Colliders found, destroyed ones included.
    int count() const { return _count; }

private:
    std::array<Engine::Collider*, kCapacity> _colliders{};
    int _count = 0;
};

} // namespace Game
