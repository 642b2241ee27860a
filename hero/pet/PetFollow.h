#pragma once
// Gives a hero its follower pets: when the hero is initialised it creates as many pets as its pet
// amount allows (checking again every 500 ms), gives each a stay point of the formation for that
// many pets, moves the pets round the points at a fixed period and keeps them from bunching up.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "framework/timer/TimerBase.h"

#include <vector>

namespace Game {

class PlayerCtrl;

// One formation: an offset from the hero per pet. At namespace scope so that it can be read
// from JSON inside the component's body.
class PetFollowStayPosition {
    QV_TYPE_NAME("Game.PetFollow.PetStayPosition")

public:
    std::vector<Engine::Vector3> positions;
    QV_JSON(PetFollowStayPosition, positions)
};

class PetFollow : public Engine::Component {
    QV_COMPONENT(PetFollow, Engine::Component, "Game.PetFollow")

public:
    using PetStayPosition = PetFollowStayPosition;

    Engine::Ref<Engine::GameObject> petPrefab;
    int petAmount = 0;
    int petAttackSkillId = 0;
    // Entry n - 1 is the formation for n pets.
    std::vector<PetStayPosition> stayPosition;
    // Logic ms between two turns of the pets round the formation; 0 or less = never.
    int switchPositionTime = 5000;
    float keepSpaceForce = 1.0f;
    // Horizontal distance below which two pets push each other apart; 0 or less = no push.
    float keepSpaceDistance = 0.0f;
    QV_FIELDS(petPrefab, petAmount, petAttackSkillId, stayPosition, switchPositionTime, keepSpaceForce, keepSpaceDistance)

    // Created in order; a pet that died stays as a missing entry, so it is not replaced.
    std::vector<Engine::Ref<Engine::GameObject>> pets;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _onHeroInit();
    void _createPets();
    bool _rotate();
    void _keepSpace();
    void _showPetSkill();

    Engine::Ref<PlayerCtrl> _playerCtrl;
    Engine::Ref<Engine::Animator> _animator;
    Utility::TimerBase::TimerInfoPtr _createTimer;
    Utility::TimerBase::TimerInfoPtr _rotateTimer;
    int _rotateIndex = 0;
    float _keepSpaceTick = 0.0f;
};

} // namespace Game
