/*
 * A timer check decides the direction and Update does the moving. They share _openSpeed, whose
 * sign is the direction and whose zero means at rest. Awake must record the two end positions
 * before the first check can start a slide.
 */
#include "battle/mission/script/MissionObject.h"

#include "battle/mission/MissionManager.h"
#include "battle/mission/SlideStep.h"
#include "battle/mission/script/ScriptCheck.h"
#include "engine/Transform.h"

namespace Mission {

QV_REGISTER_TYPE(MissionObject)

void MissionObject::Awake()
{
    originalWorldPosition = transform()->position();
    // The offset is added in world axes: from (2, 0, 0) an openPosition of (0, 3, 0) gives (2, 3,
    // 0), whatever the object's rotation.
    openWorldPosition = originalWorldPosition + openPosition;
    triggered = false;
    if (const Engine::Collider* collider = coll.get()) {
        colliderBounds = collider->bounds();
    }
    if (_checkTimer == nullptr) {
        _checkTimer = StartScriptCheck(this, 0.0f, CheckInterval, [this] { _check(); });
    }
}

void MissionObject::OnDestroy() { StopScriptCheck(_checkTimer); }

void MissionObject::_check()
{
    const bool match = MissionManager::getInstance()->GetMissionParam(missionParam) == missionParamValue;
    if (match && !triggered) {
        triggered = true;
        _openSpeed = openSpeed;
        _playAudio();
        // A one-way object has nothing left to watch for. A resettable one keeps its timer to
        // notice the value going away.
        if (!isCanReset) {
            StopScriptCheck(_checkTimer);
        }
    } else if (!match && isCanReset && triggered) {
        triggered = false;
        // Reversing in the middle of a slide simply changes the target; the object turns back from
        // where it is.
        _openSpeed = -openSpeed;
        _playAudio();
    }
}

void MissionObject::_playAudio()
{
    if (Engine::AudioSource* audio = openAudio.get(); audio != nullptr && !audio->isPlaying()) {
        audio->Play();
    }
}

void MissionObject::Update()
{
    if (_openSpeed == 0.0f) {
        return;
    }
    const Engine::Vector3 target = _openSpeed > 0.0f ? openWorldPosition : originalWorldPosition;
    if (Game::SlideStep(*transform(), target, _openSpeed, coll.get() != nullptr, colliderBounds)) {
        _openSpeed = 0.0f;
    }
}

} // namespace Mission
