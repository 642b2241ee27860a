/*
 * Moves a door between a closed and an open position. A request flips isDoorOpen at once and sets
 * a signed speed; Update reads the target from the sign and moves until the door arrives, which
 * clears the speed and refreshes the path finder. SetDoorOpen does it all in one call, without
 * sound.
 */
#include "battle/room/RoomDoor.h"

#include "battle/mission/MissionObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/pathfinding/PathFinder.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(RoomDoor)

void RoomDoor::Awake()
{
    _originalWorldPosition = transform()->position();
    // An offset, not a world position: a door at (10, 0, 4) with openPosition (0, -3, 0) opens to
    // (10, -3, 4).
    _openWorldPosition = openPosition + _originalWorldPosition;
    isDoorOpen = false;
    if (const Engine::Collider* blocking = coll.get()) {
        // Taken while the door is closed, so later refreshes cover the doorway and not the place
        // the door moved to.
        _colliderBounds = blocking->bounds();
    }
    MissionObject::DoAwake(openConditions);
}

void RoomDoor::DoDoorOpen()
{
    if (isDoorOpen) {
        return;
    }
    isDoorOpen = true;
    _startMoving(openSpeed, _openWorldPosition);
}

void RoomDoor::DoDoorClose()
{
    if (!isDoorOpen) {
        return;
    }
    isDoorOpen = false;
    // The sign carries the direction, so openSpeed itself has to be positive.
    _startMoving(-openSpeed, _originalWorldPosition);
}

void RoomDoor::SetDoorOpen()
{
    if (isDoorOpen) {
        return;
    }
    isDoorOpen = true;
    transform()->SetPosition(_openWorldPosition);
    _placeFastCollider(_openWorldPosition);
    _updatePathFinder();
}

void RoomDoor::Update()
{
    if (_openSpeed == 0.0f) {
        return;
    }
    const Engine::Vector3 target = _openSpeed > 0.0f ? _openWorldPosition : _originalWorldPosition;
    _placeFastCollider(target);
    const float t = Engine::Time::deltaTime() * std::fabs(_openSpeed);
    const Engine::Vector3 position = transform()->position();
    const float d = Engine::Math::Distance(position, target);
    // A fraction of the remaining way never quite arrives, so the last bit is a snap. At speed 1
    // and a frame of 0.02 seconds, t is 0.02: the door covers 2% of the distance per frame and
    // snaps once less than 0.02 is left.
    if (t > d) {
        transform()->SetPosition(target);
        _openSpeed = 0.0f;
        _updatePathFinder();
        return;
    }
    transform()->SetPosition(Engine::Math::Slerp(position, target, t));
}

void RoomDoor::_startMoving(float speed, const Engine::Vector3& target)
{
    _openSpeed = speed;
    _placeFastCollider(target);
    if (Engine::AudioSource* audio = openAudio.get()) {
        // A door turned around in mid-movement lets the running sound play on.
        if (!audio->isPlaying()) {
            audio->Play();
        }
    }
}

void RoomDoor::_placeFastCollider(const Engine::Vector3& target)
{
    if (Engine::Collider* fast = fastColl.get()) {
        fast->transform()->SetPosition(target);
    }
}

void RoomDoor::_updatePathFinder() const
{
    if (!coll || !_colliderBounds) {
        return;
    }
    if (Engine::PathFinder* finder = Engine::PathFinder::active()) {
        finder->UpdateGraphs(*_colliderBounds);
    }
}

} // namespace Game
