#pragma once
// The movement of one hero: walks it by character controller in the stick direction while the
// squad moves (drifting toward its slot during the pull-in, bent back toward squad mates that
// fall too far behind), walks the lead and regrouping heroes to their slots when the squad
// stops, and applies knock-back.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/timer/LogicDueQueue.h"

class PlayerController;

namespace Game {
class PlayerCtrl;
} // namespace Game

namespace Player {
class PlayerLogic;
} // namespace Player

namespace Skill {
class BuffOwner;
} // namespace Skill

class PlayerRun : public Engine::Component {
    QV_COMPONENT(PlayerRun, Engine::Component, "PlayerRun")

public:
    float moveSpeed = 15.0f;
    float followSpeed = 18.0f;
    float turnSpeed = 6.0f;
    int groundMask = 0;
    bool isCanAttackOnMoving = false;
    bool isHasBackRun = false;
    // Footprints, taken from the object pool while the hero walks (the second one while it attacks).
    Engine::Ref<Engine::GameObject> pathEffectPrefab;
    Engine::Ref<Engine::GameObject> pathEffectOnAttackPrefab;
    float pathEffectFrequency = 0.1f;
    float pathEffectLastTime = 1.0f;
    // Loops while the hero walks.
    Engine::Ref<Engine::AudioSource> stepAudio;
    QV_FIELDS(moveSpeed, followSpeed, turnSpeed, groundMask, isCanAttackOnMoving, isHasBackRun, pathEffectPrefab,
        pathEffectOnAttackPrefab, pathEffectFrequency, pathEffectLastTime, stepAudio)

    // Given at hero initialisation.
    Skill::BuffOwner* buffOwner = nullptr;
    // Knock-back: speed in units per second (0 = none) and the displacement still to go.
    float _beatBackSpeed = 0.0f;
    Engine::Vector3 _beatBackForce{0.0f};
    // The hero walked this frame.
    bool isOnMoving = false;
    // The hero body has an attack target.
    bool isSkipTurn = false;
    // The hero must walk to its slot (regroup after a join).
    bool onInitAssemble = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void DoInitAssemble();
    float getCharacterRadius() const;
    float getCharacterRealRadius() const;

    // The walking speed factor: the move speed buff, doubled (by default) while nobody attacks.
    float SpeedRatio() const;
    // Bends a step toward squad mates beyond the limit distance, at unchanged length.
    Engine::Vector3 KeepTogether(const Engine::Vector3& move) const;

private:
    void _stickMove(float dt);
    void _doStopAssemble(float dt);
    void _setRun(bool run);
    bool _isOtherMateNear() const;
    int _templateId() const;
    void _stepSound(bool walking) const;
    void _leaveFootprint(bool attacking);

    Engine::Ref<Engine::CharacterController> _controller;
    Engine::Ref<PlayerController> _playerController;
    Engine::Ref<Engine::Animator> _animator;
    // The older hero logic, when the template carries it.
    Engine::Ref<Player::PlayerLogic> _pLogic;
    Engine::Ref<Game::PlayerCtrl> _playerCtrl;
    float _checkGroundTimeTick = 0.0f;
    float _pathEffectTimeTick = 0.0f;
    bool _stopAssembled = false;
    // Footprints out of the pool, each going back at its logic time.
    Utility::LogicDueQueue<Engine::Ref<Engine::GameObject>> _footprints{
        [](Engine::Ref<Engine::GameObject>& obj) {
            if (Engine::GameObject* print = obj.get()) {
                Utility::GameObjectPool::Return(print);
            }
        }};
};
