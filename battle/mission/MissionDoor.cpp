#include "battle/mission/MissionDoor.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/PathFinder.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(MissionDoor)

void MissionDoor::DnEnable()
{
    MissionObject::DnEnable();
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
    const float t = Engine::Time::deltaTime() * std::fabs(_openSpeed);
    const Engine::Vector3 position = transform()->position();
    if (t > Engine::Math::Distance(position, target)) {
        transform()->SetPosition(target);
        _openSpeed = 0.0f;
        if (coll && _colliderBounds) {
            if (Engine::PathFinder* finder = Engine::PathFinder::active()) {
                finder->UpdateGraphs(*_colliderBounds);
            }
        }
        return;
    }
    transform()->SetPosition(Engine::Math::Slerp(position, target, t));
}

} // namespace Game
