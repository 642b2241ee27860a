#pragma once
// The flight of a lobbed bullet: an arc from the muzzle to the aimed ground point round a centre
// that lies some height below their midpoint, flown as a fraction from 0 to 1, and the landing
// marker the bullet keeps from one shot to the next.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Game {

class LobArc {
public:
    // speed is along the straight muzzle-to-target distance; aimed at the muzzle itself the arc
    // is flown in an instant.
    void Start(const Engine::Vector3& muzzle, const Engine::Vector3& target, float flyHeight, float speed);
    // The fraction flown after dt more seconds.
    float Advance(float dt);
    // The point at fraction t: direction on the sphere, length linearly.
    Engine::Vector3 PointAt(float t) const;

    // The marker at the landing point, fetched once and kept.
    void PlaceMarker(const Engine::GameObject* prefab, const Engine::Vector3& at, float scale);
    void ReturnMarker();
    Engine::GameObject* marker() const { return _targetWarn.get(); }

private:
    float _totalTime = 0.0f;
    Engine::Vector3 _muzzle{0.0f};
    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _target{0.0f};
    Engine::Vector3 _center{0.0f};
    float _realSpeed = 0.0f;
    Engine::Ref<Engine::GameObject> _targetWarn;
};

} // namespace Game
