/*
 * Turns trigger changes into a signed speed that Update uses to slide the door until it arrives.
 * Operations run when movement starts, not when it ends.
 */
#include "battle/mission/MissionDoor.h"

#include "battle/mission/SlideStep.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Game {

QV_REGISTER_TYPE(MissionDoor)

void MissionDoor::DnEnable()
{
    MissionObject::DnEnable();
    // Wherever the object stands now counts as closed; the open position and collider bounds are
    // taken from the same moment.
    _originalWorldPosition = transform()->position();
    _openWorldPosition = openPosition + _originalWorldPosition;
    _openSpeed = 0.0f;
    if (const Engine::Collider* collider = coll.get()) {
        _colliderBounds = collider->bounds();
    }
}

void MissionDoor::OnTriggered()
{
    MissionObject::OnTriggered();
    _openSpeed = openSpeed;
}

void MissionDoor::OnTriggerReset()
{
    MissionObject::OnTriggerReset();
    // The sign carries the direction: positive heads for the open position, negative for the
    // original one, zero is at rest.
    _openSpeed = -openSpeed;
}

void MissionDoor::Update()
{
    if (_openSpeed == 0.0f) {
        return;
    }
    if (Engine::AudioSource* audio = openAudio.get(); audio != nullptr && !audio->isPlaying()) {
        audio->Play();
    }
    const Engine::Vector3 target = _openSpeed > 0.0f ? _openWorldPosition : _originalWorldPosition;
    // A true result ends the movement.
    if (SlideStep(*transform(), target, _openSpeed, coll.get() != nullptr, _colliderBounds)) {
        _openSpeed = 0.0f;
    }
}

} // namespace Game
