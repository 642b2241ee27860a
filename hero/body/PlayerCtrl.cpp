/*
 * Initialize needs logic.info to be set. It wires the buffs, the attack scheduler, the animation
 * events and a repeating touch timer. From then on the animation events call back into the
 * scheduler, Update copies the scheduler's target and current action to the rotation and the
 * animator, and the timer reports contacts. Death has two steps: OnPlayerDead starts the animation
 * and a fallback timer, and whichever finishes first reaches OnDeadTime, which clears the buffs
 * and schedules the destruction. OnDeadTime and OnDestroy share _deadTimeDone, so that only one of
 * them clears the buffs of a dead hero.
 */
#include "hero/body/PlayerCtrl.h"

#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/cell/BuffCaculate.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(PlayerCtrl)

int PlayerCtrl::DeathFallbackMs(const Engine::Animator* anim)
{
    float longest = 0.0f;
    if (anim != nullptr && anim->runtimeAnimatorController() != nullptr) {
        for (const auto& clip : anim->runtimeAnimatorController()->animationClips()) {
            if (clip.name == "dead" || clip.name == "death") {
                longest = std::max(longest, clip.length);
            }
        }
    }
    // Seconds become whole milliseconds, rounded down, plus 100. A longest clip of 1.5 s gives
    // 1600; without an animator, a controller or a matching clip the result is 100.
    return Utility::SaturatingAdd(Utility::SaturateToInt32(std::floor(longest * 1000.0f)), 100);
}

float PlayerCtrl::AttackOwnerValue(float attackBuff, int32_t attack)
{
    // Zero stands for no attack buff, so buffs that cancel out to zero also give the plain attack.
    // With attack 100, a buff value of 1.5 gives 150 and a value of 0 gives 100.
    return attackBuff != 0.0f ? static_cast<float>(Utility::SaturateToInt32(attackBuff * static_cast<float>(attack)))
                              : static_cast<float>(attack);
}

void PlayerCtrl::Initialize()
{
    PlayerInfo* info = logic.info.get();
    // Without a record nothing is wired: no touch timer starts and onInit is not raised.
    if (info == nullptr) {
        return;
    }
    PlayerBuffs* buffs = info->buffs.get();
    GameGlobalParam& param = *GameGlobalParam::getInstance();
    if (buffs != nullptr) {
        buffs->gameObject = gameObject();
        // The callback captures the raw record pointer and not this component, so it depends on
        // the record's lifetime and not on that of the spawned object.
        buffs->caculateOwnerValue = [info](int calType, int key) -> float {
            PlayerBuffs* b = info->buffs.get();
            switch (calType) {
            case 1: {
                // Action index 0 selects no attack action, so buffs bound to a single action do
                // not add their slot here.
                const float v = b->WithActionIndex(0, [&] { return b->GetBuffValue(Skill::BuffTmpl::Type_Attack, 0.0f); });
                return AttackOwnerValue(v, info->attack);
            }
            case 2:
                return static_cast<float>(info->GetMaxHp());
            case 3:
                return GameGlobalParam::getInstance()->deadDamage;
            case 5:
                return static_cast<float>(b->GetCustomParam(key));
            default:
                return 0.0f;
            }
        };
    }

    // Actions are searched for only when none were set beforehand. This has to come before the
    // buff setup, because actionAmount is taken from this list and fixes how many action slots
    // each buff value cell gets.
    if (logic.attackCtrl.attackActions.empty()) {
        std::vector<LogicPlayerAttack::AttackAction*> found;
        gameObject()->GetComponents(found);
        for (LogicPlayerAttack::AttackAction* act : found) {
            logic.attackCtrl.attackActions.emplace_back(act);
        }
    }
    // The flag lives in the record, which outlasts this object. A later spawn with the same record
    // skips this block; otherwise its born buffs would be created a second time.
    if (!info->initialized) {
        info->initialized = true;
        if (buffs != nullptr) {
            buffs->actionAmount = static_cast<int>(logic.attackCtrl.attackActions.size());
            Skill::BuffCaculate::InitializePlayerBuff(*buffs);
            _createBornBuffs(*buffs);
            PlayerManager::getInstance()->PreparePlayerSkills(*info);
            // The style is a global setting, so it is put back to 0 straight after the loop. Left
            // in place, it would also apply to buffs created later for anyone else.
            param.buffEffectStyle = GameGlobalParam::BuffEffectStyle::Style_PlayerCreate;
            for (const auto& skill : info->skills) {
                buffs->AddSkill(skill);
            }
            param.buffEffectStyle = 0;
        }
    }
    logic.attackCtrl.Init(&logic);
    // Unlike the block above, this runs on every spawn, because a record that was prepared earlier
    // still has to be attached to the new object.
    if (buffs != nullptr) {
        param.buffEffectStyle = GameGlobalParam::BuffEffectStyle::Style_PlayerCreate;
        buffs->Attach();
        param.buffEffectStyle = 0;
    }

    // The animator may sit on a child. Without one the hero gets no scale component, no animation
    // events and no attack speed handling, but the touch timer still starts.
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    if (Engine::Animator* anim = _animator.get(); anim != nullptr && info->buffs != nullptr) {
        _scaleComp.Initialize(info->buffs, anim->gameObject());
    }
    if (Engine::Animator* anim = _animator.get()) {
        // This only feeds a log message. With a longest firing clip of 0.5 s, an attack that needs
        // no MP and has an interval of 400 is reported, while one of 500 is not.
        float length = 0.0f;
        if (const Engine::AnimatorController* ac = anim->runtimeAnimatorController()) {
            for (const auto& clip : ac->animationClips()) {
                if (clip.name == "runfire" || clip.name == "standfire") {
                    length = std::max(length, clip.length);
                }
            }
        }
        // The cached speed starts from the animator's real value, since later writes are skipped
        // when the cache already matches.
        _animaUpSpeed = anim->GetFloat("UpSpeed");
        for (const auto& ref : logic.attackCtrl.attackActions) {
            const LogicPlayerAttack::AttackAction* act = ref.get();
            if (act != nullptr && !act->isNeedMp && act->attackInterval < Utility::SaturateToInt32(std::floor(length * 1000.0f))) {
                Engine::Debug::Log("find player " + std::to_string(info->tmplId) + " attack interval " +
                    std::to_string(act->attackInterval) + " less than animation length " + std::to_string(length));
            }
        }
        Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject());
        relay->RegisterEvent("DoAttack", [this] { logic.attackCtrl.OnAttackEvent("DoAttack"); });
        relay->RegisterEvent("AttackEnd", [this] {
            logic.attackCtrl.OnAttackEvent("AttackEnd");
            // A changed speed lasts for one attack: the end event puts it back to 1, and the next
            // attack start works it out again.
            if (_animaUpSpeed != 1.0f) {
                _animaUpSpeed = 1.0f;
                if (Engine::Animator* a = _animator.get()) {
                    a->SetFloat("UpSpeed", 1.0f);
                }
            }
        });
        relay->RegisterEvent("DoDead", [this] { OnDeadTime(); });
        logic.attackCtrl.onAttackStart.Add([this, relay] {
            relay->ResetDuplicate();
            // changedAttackSpeed counts in thousandths: 500 plays at 1.5, -200 at 0.8 and 0 at
            // normal speed.
            const float speed = 1.0f + static_cast<float>(logic.attackCtrl.changedAttackSpeed) / 1000.0f;
            if (speed != _animaUpSpeed) {
                _animaUpSpeed = speed;
                if (Engine::Animator* a = _animator.get()) {
                    a->SetFloat("UpSpeed", speed);
                }
            }
        });
    }

    if (logic.runCtrl == nullptr) {
        logic.runCtrl = gameObject()->GetComponent<PlayerRun>();
    }
    if (logic.runCtrl != nullptr) {
        logic.runCtrl->buffOwner = buffs;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // The timer calls back with the logic time and goes on for as long as the callback returns
    // true. The lambda holds this object's raw pointer, so OnDestroy has to remove a timer that is
    // still running.
    _touchTimer = g.timer.AddConstTimer(g.timeCount, 17, [this](int t) { return _onTouchCheck(t); }, true);
    onInit.Invoke();
}

void PlayerCtrl::_createBornBuffs(PlayerBuffs& buffs) const
{
    for (const Skill::BuffTmplData& data : logic.tmpl.bornBuffs) {
        // The buffs outlive this object (the record goes on to the next stage): they keep a copy.
        auto held = std::make_shared<const Skill::BuffTmplData>(data);
        // The copy is passed twice, once as the data to read and once as the shared pointer that
        // keeps this data alive.
        buffs.CreateBuff(*held, {}, nullptr, held);
    }
}

bool PlayerCtrl::_onTouchCheck(int time)
{
    PlayerInfo* info = logic.info.get();
    if (info == nullptr) {
        // Returning false ends the timer, so the handle is dropped first. OnDestroy then does not
        // try to remove a timer that has already ended.
        _touchTimer = nullptr;
        return false;
    }
    // The cooldown is tested before the hit points, so the timer of a hero that died during a
    // cooldown runs on until that has passed.
    if (time < info->touchColdTimeValue) {
        return true;
    }
    if (info->hp <= 0) {
        _touchTimer = nullptr;
        return false;
    }
    const PlayerController* squad = PlayerController::getInstance();
    EnemyController* registry = EnemyController::getInstance();
    if (squad == nullptr || registry == nullptr) {
        return true;
    }
    // The buffer is a member so that its memory is reused. Its size of 256 is also the most
    // colliders one check can look at.
    _touchHits.resize(256);
    const Engine::Vector3 at = transform()->position();
    const int count = Engine::Physics::OverlapSphereNonAlloc(at, info->touchRadius, _touchHits, squad->enemyLayer);
    Engine::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* enemy = _touchHits[static_cast<size_t>(i)]->gameObject();
        // Squared distances order the same way as real ones and need no square root. With 9, 4 and
        // 6, the third enemy is not asked about if the second can be attacked, but it is if the
        // second cannot. On a tie the earlier one stays.
        const float d = Engine::Math::SqrMagnitude(enemy->transform()->position() - at);
        // Only one nearer than the nearest so far is asked about.
        if ((nearest == nullptr || d < best) && registry->IsEnemyCanAttack(enemy)) {
            nearest = enemy;
            best = d;
        }
    }
    if (nearest != nullptr) {
        // The hit may kill this hero; its timer then stops at the next frame.
        registry->OnEnemyTouch(nearest, gameObject());
        // Only a real touch starts the cooldown. A touch at 5000 with a cold time of 500 blocks
        // checks until 5500, and the check at exactly 5500 goes through.
        info->touchColdTimeValue = Utility::SaturatingAdd(time, info->touchColdTime);
    }
    return true;
}

void PlayerCtrl::Update()
{
    Engine::Animator* anim = _animator.get();
    if (anim == nullptr) {
        return;
    }
    const Engine::Transform* target = logic.attackCtrl.attackTarget.get();
    // While there is an attack target this method sets the rotation, so the run control is told to
    // leave turning alone.
    if (logic.runCtrl != nullptr) {
        logic.runCtrl->isSkipTurn = target != nullptr;
    }
    if (target != nullptr) {
        Engine::Vector3 look = target->position() - transform()->position();
        // A target at the hero's own position gives no direction to look in, so the last rotation
        // stays.
        if (look != Engine::Vector3(0.0f)) {
            transform()->SetRotation(Engine::Math::LookRotation(look));
        }
    }
    anim->SetBool("IsAttack", logic.attackCtrl.currentAction != nullptr);
}

void PlayerCtrl::OnHurt()
{
    if (Engine::AudioSource* audio = hurtAudio.get()) {
        audio->Play();
    }
    for (const HurtEffect& eft : hurtEffects) {
        const Engine::GameObject* tmpl = eft.prefab.get();
        Engine::Transform* at = eft.playTransform.get();
        // An incomplete entry is skipped by itself; the remaining effects still play.
        if (tmpl == nullptr || at == nullptr) {
            continue;
        }
        const bool world = eft.posSpace == HurtEffect::EffectPosition::Pos_WorldSpace;
        // A world-space effect stays where the hit happened. Any other becomes a child of its play
        // transform, follows it, and has its local position and rotation reset below.
        Engine::GameObject* obj =
            world ? Engine::Instantiate(tmpl, at->position(), at->rotation()) : Engine::Instantiate(tmpl, at, false);
        if (obj == nullptr) {
            continue;
        }
        if (!world) {
            obj->transform()->SetLocalPosition(Engine::Vector3(0.0f));
            obj->transform()->SetLocalRotation(Engine::Math::Identity());
        }
        Engine::Destroy(obj, eft.playDuration);
    }
}

void PlayerCtrl::OnDodge() { dodgeEffects.Play(); }

void PlayerCtrl::OnPlayerDead()
{
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool("IsDead", true);
    }
    if (const PlayerController* squad = PlayerController::getInstance()) {
        gameObject()->SetLayer(squad->invincibleLayer);
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // The delay counts from the current logic time: at 10000 with a 1.5 s death clip, the fallback
    // is due at 11600.
    _deadTimer = g.timer.AddTimer(g.timeCount + DeathFallbackMs(_animator.get()), [this](int) {
        // The handle is cleared before OnDeadTime runs, which would otherwise remove the very
        // timer that is calling it.
        _deadTimer = nullptr;
        OnDeadTime();
        return false;
    }, true);
}

void PlayerCtrl::OnDeadTime()
{
    if (_deadTimeDone) {
        return;
    }
    _deadTimeDone = true;
    // When the animation event arrives first, the fallback is still waiting and has to be
    // cancelled.
    if (_deadTimer != nullptr) {
        GameLogicGlobal::getInstance()->timer.RemoveTimer(_deadTimer);
        _deadTimer = nullptr;
    }
    // Pets are told before the buffs are cleared, so their handlers still find the hero's buffs in
    // place.
    logic.events.InvokeEvent(PlayerEvent::EventType::EvtTp_PetDead, nullptr);
    if (logic.info != nullptr && logic.info->buffs != nullptr) {
        logic.info->buffs->Clear();
    }
    Engine::Destroy(gameObject(), 2.0f);
    // The body lies still for 0.8 s and then sinks until the destruction at 2 s: about 1.2 s at
    // 0.2 units per second, or 0.24 units.
    _deadDownTime = 0.8f;
}

void PlayerCtrl::FixedUpdate()
{
    const float step = Engine::Time::fixedDeltaTime();
    // The count also runs during life, but from 86400 seconds, so the hero does not sink before
    // death sets it to 0.8.
    _deadDownTime -= step;
    if (_deadDownTime <= 0.0f) {
        transform()->SetPosition(transform()->position() - Engine::Vector3(0.0f, 0.2f * step, 0.0f));
    }
}

void PlayerCtrl::OnDestroy()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    if (_touchTimer != nullptr) {
        g.timer.RemoveTimer(_touchTimer);
        _touchTimer = nullptr;
    }
    logic.attackCtrl.Stop();
    // A dead hero whose death animation never ended still gives up its buffs.
    if (!_deadTimeDone && logic.IsPlayerDead() && logic.info != nullptr) {
        // This stands in for OnDeadTime but sends no pet event and schedules no destruction, as
        // the object is already going. A living hero skips it and keeps its buffs in the record.
        _deadTimeDone = true;
        if (_deadTimer != nullptr) {
            g.timer.RemoveTimer(_deadTimer);
            _deadTimer = nullptr;
        }
        if (logic.info->buffs != nullptr) {
            logic.info->buffs->Clear();
        }
    }
}

} // namespace Game
