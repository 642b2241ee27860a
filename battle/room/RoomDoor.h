#pragma once
// A room's exit door. It decides to open on its room's check and then moves every frame on
// scaled frame time, closing in by a fraction of the remaining way and snapping home at the
// end; the path finder is refreshed where the door was.
#include "battle/mission/TriggerCondition.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace Game {

class RoomDoor : public Engine::Component {
    QV_COMPONENT(RoomDoor, Engine::Component, "Game.RoomDoor")
    QV_FIELDS(openConditions, openPosition, openSpeed, openAudio, coll, fastColl)

public:
    // All must hold before the exit may open; absent or empty holds.
    std::optional<std::vector<TriggerCondition>> openConditions;
    // Offset from the door's position to its open position.
    Engine::Vector3 openPosition{0.0f, 0.0f, 0.0f};
    // Fraction of the remaining way per second.
    float openSpeed = 1.0f;
    Engine::Ref<Engine::AudioSource> openAudio;
    Engine::Ref<Engine::Collider> coll;
    // Jumps to where the door is going the moment it starts to move.
    Engine::Ref<Engine::Collider> fastColl;
    bool isDoorOpen = false;

    void Awake() override;
    void Update() override;

    // Nothing when already so; a request against the movement turns it around where it is.
    void DoDoorOpen();
    void DoDoorClose();
    // Open at once without movement (a resumed run).
    void SetDoorOpen();

    bool isMoving() const { return _openSpeed != 0.0f; }
    const Engine::Vector3& openWorldPosition() const { return _openWorldPosition; }
    const Engine::Vector3& originalWorldPosition() const { return _originalWorldPosition; }

private:
    void _startMoving(float speed, const Engine::Vector3& target);
    void _placeFastCollider(const Engine::Vector3& target);
    void _updatePathFinder() const;

    Engine::Vector3 _originalWorldPosition{0.0f, 0.0f, 0.0f};
    Engine::Vector3 _openWorldPosition{0.0f, 0.0f, 0.0f};
    std::optional<Engine::Bounds> _colliderBounds;
    // Opening above 0, closing below, still at 0.
    float _openSpeed = 0.0f;
};

} // namespace Game
