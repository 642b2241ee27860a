/*
 * Copies the colliders found in a sphere into an object of its own and walks those still alive.
 * With a squad present the query goes through its shared buffer first, otherwise straight into the
 * object's own array. The iterator keeps a pointer to the hits, so they must outlive it.
 */
#include "hero/bulleteffect/OverlapHits.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>

namespace Game {

OverlapHits OverlapHits::Sphere(const Engine::Vector3& center, float radius, int mask)
{
    OverlapHits hits;
    if (PlayerController* squad = PlayerController::getInstance()) {
        auto& shared = squad->colliderTemp;
        hits._count = Engine::Physics::OverlapSphereNonAlloc(center, radius, shared, mask);
        std::copy_n(shared.begin(), hits._count, hits._colliders.begin());
    } else {
        hits._count = Engine::Physics::OverlapSphereNonAlloc(center, radius, hits._colliders, mask);
    }
    return hits;
}

OverlapHits::Iterator::Iterator(const OverlapHits* hits, int index)
    : _hits(hits)
    , _index(index)
{
    _skipGone();
}

Engine::Collider* OverlapHits::Iterator::operator*() const { return _hits->_colliders[static_cast<size_t>(_index)]; }

OverlapHits::Iterator& OverlapHits::Iterator::operator++()
{
    ++_index;
    _skipGone();
    return *this;
}

void OverlapHits::Iterator::_skipGone()
{
    // Liveness is tested as the iterator moves, so a unit destroyed while an earlier hit was
    // handled is passed over.
    while (_index < _hits->_count) {
        const Engine::Collider* c = _hits->_colliders[static_cast<size_t>(_index)];
        if (Engine::IsAlive(c) && Engine::IsAlive(c->gameObject())) {
            return;
        }
        ++_index;
    }
}

} // namespace Game
