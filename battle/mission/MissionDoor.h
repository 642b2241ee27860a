#pragma once
// A sliding door or platform driven by its conditions: opens when they hold, closes again on a
// reset, moving as a room's exit door does.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

#include <optional>

namespace Game {

class MissionDoor : public MissionObject {
    QV_COMPONENT(MissionDoor, MissionObject, "Game.MissionDoor")
    QV_FIELDS(openPosition, openSpeed, openAudio, coll)

public:
    // Offset to the open position.
    Engine::Vector3 openPosition{0.0f};
    float openSpeed = 1.0f;
    Engine::Ref<Engine::AudioSource> openAudio;
    Engine::Ref<Engine::Collider> coll;

    void DnEnable() override;
    void OnTriggered() override;
    void OnTriggerReset() override;
    void Update() override;

    bool isMoving() const { return _openSpeed != 0.0f; }

private:
    Engine::Vector3 _originalWorldPosition{0.0f};
    Engine::Vector3 _openWorldPosition{0.0f};
    std::optional<Engine::Bounds> _colliderBounds;
    float _openSpeed = 0.0f;
};

} // namespace Game
