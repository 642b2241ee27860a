/*
 * Moves one hero of the squad each frame. Update applies any push-back first, then either follows
 * the stick through _stickMove or walks to a formation slot through _doStopAssemble, and finally
 * sets facing, animation, step sound, footprints and ground height from the distance covered.
 * PlayerController supplies the squad's state. Between frames, onInitAssemble marks a hero still
 * walking in and _stopAssembled marks one that has settled.
 */
#include "hero/move/PlayerRun.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/container/Int32.h"
#include "skill/owner/BuffOwner.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cmath>

QV_REGISTER_TYPE(PlayerRun)

using Engine::Vector3;

// Any of these lookups may find nothing, so later code tests them; without a CharacterController,
// for instance, the hero is moved through its transform.
void PlayerRun::Awake()
{
    _controller = gameObject()->GetComponent<Engine::CharacterController>();
    _playerController = PlayerController::getInstance();
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    _pLogic = gameObject()->GetComponent<Player::PlayerLogic>();
    _playerCtrl = gameObject()->GetComponent<Game::PlayerCtrl>();
}

void PlayerRun::DoInitAssemble()
{
    // _doStopAssemble returns at once while this flag is set, so it has to be cleared for the
    // walk-in to start.
    _stopAssembled = false;
    onInitAssemble = true;
}

float PlayerRun::getCharacterRadius() const { return getCharacterRealRadius() + 0.1f; }

float PlayerRun::getCharacterRealRadius() const
{
    const Engine::CharacterController* cc = _controller.get();
    return cc != nullptr ? cc->radius() : 0.0f;
}

float PlayerRun::SpeedRatio() const
{
    float r = buffOwner != nullptr ? buffOwner->GetBuffValue(Skill::BuffTypeDef::Type_MoveSpeed, 1.0f) : 1.0f;
    const PlayerController* squad = _playerController.get();
    // The squad bonus counts in thousandths and applies only while isNoneAttack is set: 200
    // multiplies the speed by 1.2.
    if (squad != nullptr && squad->isNoneAttack) {
        r = r * static_cast<float>(squad->playerAllRunSpeedUp + 1000) / 1000.0f;
    }
    return r;
}

// The id selects this hero's slot in GetPlayerMoveWish. PlayerCtrl is asked first, then
// PlayerLogic, and 0 means neither could answer.
int PlayerRun::_templateId() const
{
    const Game::PlayerCtrl* ctrl = _playerCtrl.get();
    if (ctrl != nullptr && ctrl->logic.info != nullptr) {
        return ctrl->logic.info->tmplId;
    }
    const Player::PlayerLogic* old = _pLogic.get();
    return old != nullptr ? old->info.tmplId : 0;
}

void PlayerRun::_setRun(bool run)
{
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool("IsRun", run);
    }
}

void PlayerRun::Update()
{
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* tf = transform();
    auto moveBy = [this, tf](const Vector3& delta) {
        if (Engine::CharacterController* cc = _controller.get()) {
            cc->Move(delta);
        } else {
            tf->SetPosition(tf->position() + delta);
        }
    };

    // Runs before the readiness and death checks below, so a hero that may not walk still slides.
    // _beatBackForce is the distance left to cover: length 3 at speed 15 with dt 0.02 moves 0.3
    // and leaves 2.7. The last step covers exactly the remainder and ends the push.
    if (_beatBackSpeed > 0.0f) {
        const float m = Engine::Math::Magnitude(_beatBackForce);
        const float s = _beatBackSpeed * dt;
        if (m <= s) {
            moveBy(_beatBackForce);
            _beatBackForce = Vector3(0.0f);
            _beatBackSpeed = 0.0f;
        } else {
            const Vector3 unit = Engine::Math::Normalize(_beatBackForce);
            moveBy(unit * s);
            _beatBackForce = unit * (m - s);
        }
    }

    // Either hero logic holds the walk until it is initialised; an object with neither never walks.
    const Game::PlayerCtrl* ctrl = _playerCtrl.get();
    const Player::PlayerLogic* old = _pLogic.get();
    const bool ctrlReady = ctrl != nullptr && ctrl->logic.info != nullptr && ctrl->logic.info->initialized;
    if ((old != nullptr && !old->isInitialized) || (ctrl != nullptr && !ctrlReady) || (old == nullptr && ctrl == nullptr)) {
        return;
    }
    Engine::Animator* anim = _animator.get();
    if (anim != nullptr && anim->GetBool("IsDead")) {
        return;
    }
    const PlayerController* squad = _playerController.get();
    if (squad == nullptr) {
        return;
    }
    // Taken after the push-back, so being pushed does not count as walking below.
    const Vector3 p0 = tf->position();
    // A hero walks to its slot when the squad stands still, when the squad is pre-moving under
    // another lead, or while it is still walking in, even if the stick is held.
    const bool stopHandling =
        !squad->isMoving || (squad->isPreMoving && squad->assemblePlayer.get() != gameObject()) || onInitAssemble;
    if (stopHandling) {
        _doStopAssemble(dt);
    } else {
        _stickMove(dt);
    }

    Vector3 pos = tf->position();
    // Walking must not change the height, so whatever the move added is undone; the ground check
    // below adjusts it instead.
    if (pos.y != p0.y) {
        pos.y = p0.y;
        tf->SetPosition(pos);
    }
    const bool moved = pos != p0;
    isOnMoving = (squad->isMoving || !_stopAssembled) && moved;
    // During an attack such a hero counts as standing, which leaves its rotation alone and
    // silences its steps although it still moves.
    if (isCanAttackOnMoving && anim != nullptr && anim->GetBool("IsAttack")) {
        isOnMoving = false;
    }
    if (moved) {
        // The stick direction is preferred to the real displacement because the formation
        // corrections can bend the step sideways.
        const Vector3 along =
            squad->isMoving && squad->moveDirection != Vector3(0.0f) ? squad->moveDirection : pos - p0;
        const Engine::Quaternion target = Engine::Math::LookRotation(along);
        if (isOnMoving) {
            tf->SetRotation(Engine::Math::Slerp(tf->rotation(), target, dt * turnSpeed));
        }
        _stepSound(isOnMoving);
        if (isHasBackRun && anim != nullptr) {
            // A heading more than 90 degrees from the facing, say 120, plays the backward run.
            anim->SetBool("IsBackRun", Engine::Math::Angle(tf->rotation(), target) > 90.0f);
        }
        _pathEffectTimeTick -= dt;
        if (_pathEffectTimeTick <= 0.0f && pathEffectPrefab) {
            _pathEffectTimeTick = pathEffectFrequency;
            _leaveFootprint(anim != nullptr && anim->GetBool("IsAttack"));
        }
    } else {
        // Resetting the timer lets the first step after a stop leave a footprint at once.
        _pathEffectTimeTick = 0.0f;
        // A looping step sound would go on for a squad standing still.
        _stepSound(false);
    }

    _checkGroundTimeTick -= dt;
    if (_checkGroundTimeTick <= 0.0f) {
        _checkGroundTimeTick = 1.0f;
        Engine::RaycastHit hit;
        // The ray starts 10 above the hero and reaches 20 down, so it finds ground up to 10 above
        // or below: at height 2 it covers 12 to -8.
        if (groundMask != 0 &&
            Engine::Physics::Raycast(tf->position() + Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 20.0f,
                groundMask)) {
            Vector3 snapped = tf->position();
            snapped.y = hit.point.y;
            tf->SetPosition(snapped);
        }
    }
}

void PlayerRun::OnDestroy()
{
    // Footprints still out go back now rather than on a timer that outlives this hero.
    _footprints.Clear(Game::GameLogicGlobal::getInstance()->timer);
}

void PlayerRun::_stepSound(bool walking) const
{
    Engine::AudioSource* audio = stepAudio.get();
    if (audio == nullptr) {
        return;
    }
    if (!walking) {
        audio->Stop();
    } else if (!audio->isPlaying()) {
        audio->Play();
    }
}

void PlayerRun::_leaveFootprint(bool attacking)
{
    // The attack print falls back to the normal one when it is not set.
    const Engine::GameObject* prefab =
        attacking && pathEffectOnAttackPrefab ? pathEffectOnAttackPrefab.get() : pathEffectPrefab.get();
    Engine::GameObject* print = Utility::GameObjectPool::Fetch(prefab);
    if (print == nullptr) {
        return;
    }
    print->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    if (Engine::ParticleSystem* ps = print->GetComponent<Engine::ParticleSystem>()) {
        ps->Play();
    }
    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    // The clamp keeps the value inside the int range before the cast, and the saturating add keeps
    // the due time from wrapping. A life of 1.5 seconds becomes 1500.
    const int lifeMs = static_cast<int>(std::clamp(pathEffectLastTime * 1000.0f, 0.0f, 1.0e9f));
    _footprints.Add(g.timer, Utility::SaturatingAdd(g.timeCount, lifeMs), Engine::Ref<Engine::GameObject>(print));
}

void PlayerRun::_stickMove(float dt)
{
    const PlayerController& squad = *_playerController.get();
    Vector3 move = squad.moveDirection * dt * moveSpeed * SpeedRatio();
    _setRun(true);
    // Walking unsettles the hero, so _doStopAssemble gets to work again once the stick is
    // released.
    _stopAssembled = false;
    if (squad.isAssembleMoving) {
        const Vector3 toSlot = squad.GetPlayerMoveWish(_templateId()) - transform()->position();
        // The pull towards the slot is added before KeepTogether, so the squad limit applies to
        // the combined step.
        move = move + Engine::Math::Normalize(toSlot) * dt * squad.playerPosMoveAssembleSpeed;
    }
    move = KeepTogether(move);
    if (Engine::CharacterController* cc = _controller.get()) {
        cc->Move(move);
    } else {
        transform()->SetPosition(transform()->position() + move);
    }
}

// Bends a step so that the hero does not stray too far from its mates. The result keeps the length
// of the wanted step, so the limit changes direction and not speed.
Vector3 PlayerRun::KeepTogether(const Vector3& move) const
{
    const PlayerController* squad = _playerController.get();
    if (squad == nullptr || move == Vector3(0.0f)) {
        return squad == nullptr ? move : Vector3(0.0f);
    }
    const Vector3 target = transform()->position() + move;
    Vector3 c(0.0f);
    for (const auto& p : squad->activePlayers) {
        const Engine::GameObject* mate = p.get();
        if (mate == nullptr || mate == gameObject()) {
            continue;
        }
        // Mates still walking in are ignored, since one far away would drag the whole squad
        // towards it.
        if (const PlayerRun* run = mate->GetComponent<PlayerRun>(); run != nullptr && run->onInitAssemble) {
            continue;
        }
        const Vector3 d = target - mate->transform()->position();
        const float len = Engine::Math::Magnitude(d);
        if (len > squad->playerMoveLimitDistance) {
            // Each mate beyond the limit pulls by the excess: a limit of 5 and a distance of 7
            // give a pull of 2 towards that mate.
            c = c - Engine::Math::Normalize(d) * (len - squad->playerMoveLimitDistance);
        }
    }
    if (c == Vector3(0.0f)) {
        return move;
    }
    Vector3 n = Engine::Math::Normalize(c + move);
    const float angle = Engine::Math::Angle(Engine::Math::LookRotation(n), Engine::Math::LookRotation(move));
    // When the pull would turn the hero back, the backward part is removed and it slides sideways.
    // At 120 degrees the cosine is -0.5, so half a unit of the wanted direction is added and the
    // result is perpendicular to it.
    if (angle > 90.0f) {
        n = n - Engine::Math::Normalize(move) * std::cos(angle * 3.14159265f / 180.0f);
    }
    return Engine::Math::Normalize(n) * Engine::Math::Magnitude(move);
}

bool PlayerRun::_isOtherMateNear() const
{
    const PlayerController& squad = *_playerController.get();
    for (const auto& p : squad.activePlayers) {
        const Engine::GameObject* mate = p.get();
        if (mate == nullptr || mate == gameObject()) {
            continue;
        }
        if (const PlayerRun* run = mate->GetComponent<PlayerRun>(); run != nullptr && run->onInitAssemble) {
            continue;
        }
        if (Engine::Math::Distance(mate->transform()->position(), transform()->position()) < squad.playerPosLen) {
            return true;
        }
    }
    return false;
}

void PlayerRun::_doStopAssemble(float dt)
{
    if (_stopAssembled) {
        return;
    }
    const PlayerController& squad = *_playerController.get();
    const bool isLead = squad.assemblePlayer.get() == gameObject();
    // Only the lead or a hero walking in goes to its slot; the others, and a hero on its own,
    // settle where they stand.
    if (squad.activePlayers.size() > 1 && (isLead || onInitAssemble)) {
        const Vector3 pos = transform()->position();
        const Vector3 w = squad.GetPlayerMoveWish(_templateId());
        // The threshold is squared, so the hero has arrived within 0.1 of the slot.
        if (Engine::Math::SqrMagnitude(w - pos) > 0.01f) {
            // A hero walking in moves 10 percent faster.
            const float ratio = onInitAssemble ? SpeedRatio() * 1.1f : SpeedRatio();
            const Vector3 step = Engine::Math::Normalize(w - pos) * dt * moveSpeed * ratio;
            if (Engine::CharacterController* cc = _controller.get()) {
                cc->Move(step);
            } else {
                transform()->SetPosition(pos + step);
            }
            _setRun(true);
            const bool moved = transform()->position() != pos;
            // The walk goes on while no mate is near and the hero makes progress. A zero step, as
            // with dt = 0, is not taken for being blocked; a real step that moved nothing is, and
            // ends the walk.
            if (!_isOtherMateNear() && (step == Vector3(0.0f) || moved)) {
                return;
            }
        }
        onInitAssemble = false;
    }
    // Holds the hero in place until _stickMove or DoInitAssemble clears it.
    _stopAssembled = true;
    _setRun(false);
}
