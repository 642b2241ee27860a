/*
 * Runs a gun attack along two routes that meet in _doAttack. TryAttack finds a target and checks
 * the wait and the MP, then either shoots at once or leaves the shooting to the animation events.
 * In event mode IsAttackOver stays false while _shootTarget is set, so the AttackEnd that clears
 * it is what frees the scheduler. _keepAttackCount holds the place in a chain of shots, and
 * _repeats holds the extra shots of the double-shot buff until their logic time.
 */
#include "hero/attack/LogicPlayerAttackBullet.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "enemy/registry/EnemyController.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackBullet)

namespace {
using T = Skill::BuffTmpl;
} // namespace

void LogicPlayerAttackBullet::ShootEffect::Play() const
{
    Engine::Transform* at = playTransform.get();
    if (!prefab || at == nullptr) {
        return;
    }
    Engine::GameObject* effect = nullptr;
    // A world-space effect copies the pose once and stays there; a local one becomes a child and
    // follows the transform.
    if (posSpace == EffectPosition::Pos_WorldSpace) {
        effect = Engine::Instantiate(prefab.get(), at->position(), at->rotation());
    } else {
        effect = Engine::Instantiate(prefab.get(), at, false);
        effect->transform()->SetLocalPosition(Engine::Math::kZero);
        effect->transform()->SetLocalRotation(Engine::Math::Identity());
    }
    Engine::Destroy(effect, playDuration);
}

void LogicPlayerAttackBullet::ShootEffect::PlayAll(Engine::Transform* actor, Engine::AudioSource* audio,
    const std::vector<ShootEffect>& effects, const Game::GameTransform* target)
{
    if (audio != nullptr) {
        audio->Play();
    }
    // Turning comes first, so effects placed under the actor start with the new facing.
    if (target != nullptr) {
        actor->LookAt(target->position);
    }
    for (const ShootEffect& effect : effects) {
        effect.Play();
    }
}

Gun::ShootCheckTarget LogicPlayerAttackBullet::EnemyCheck()
{
    // The registry is looked up on each check rather than captured, so the function can be kept
    // for later shots; without a registry no object passes.
    return [](Engine::GameObject* obj) {
        const EnemyController* registry = EnemyController::getInstance();
        return registry != nullptr && registry->IsEnemyCanAttack(obj);
    };
}

PlayerBuffs* LogicPlayerAttackBullet::_buffs() const
{
    return self != nullptr && self->info != nullptr ? self->info->buffs.get() : nullptr;
}

void LogicPlayerAttackBullet::Init()
{
    // A gun with no bullet never fires: its hero could never clear a room.
    if (!gun.bullet) {
        QV::QvMain::QuitGame("LogicPlayerAttackBullet " + gameObject()->name() + " gun has no bullet");
    }
    gun.Initialize(gameObject());
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

bool LogicPlayerAttackBullet::_search(std::optional<Game::GameTransform>& found)
{
    // Uses the muzzle field and not _getMuzzle, so a derived class that switches muzzles does not
    // move the search origin.
    const Engine::Transform* mz = muzzle.get();
    if (mz == nullptr) {
        found.reset();
        return false;
    }
    return gun.IsCanShoot(_buffs(), actionIndex, mz->position(), mz->rotation(), EnemyCheck(), found);
}

void LogicPlayerAttackBullet::_setTriggerLimits(int limit) const
{
    Engine::GameObject* go = _animator ? _animator->gameObject() : gameObject();
    Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(go);
    relay->SetEventTriggerLimit("DoAttack", limit);
    relay->SetEventTriggerLimit("AttackEnd", limit);
}

bool LogicPlayerAttackBullet::TryAttack(int attackWaitTime, Engine::Transform*& target)
{
    target = nullptr;
    if (IsHeldByMoving()) {
        _shootTarget.reset();
        return false;
    }
    if (!_search(_shootTarget)) {
        _shootTarget.reset();
        return false;
    }
    // Handed out before the remaining checks, so the scheduler has a target even while the attack
    // is still waiting for its interval or MP.
    target = _shootTarget->realTransform.get();
    if (!gun.bullet) {
        return false;
    }
    const int interval = EffectiveInterval();
    // TrySpendMp must stay last, because it deducts MP and a refusal after it would lose the
    // gauge.
    if (attackWaitTime < interval || !TrySpendMp()) {
        return false;
    }
    if (keepAttackInfo && _keepAttackCount < static_cast<int>(keepAttackInfo->size())) {
        // Both events are allowed once per remaining shot: three entries with a count of 0 give a
        // limit of 3.
        _setTriggerLimits(static_cast<int>(keepAttackInfo->size()) - _keepAttackCount);
    }
    if (isUseAnimaEvent) {
        if (actionSkillId > 0 && _animator) {
            _animator->SetInteger("SkillId", actionSkillId);
        }
        // The shot itself waits for DoAttack; the scheduler copies this speed-up once TryAttack
        // returns true.
        UpdateChangedAttackSpeed(interval);
    } else {
        _doAttack();
    }
    onAttack.Invoke();
    if (attackTriggerEvent != PlayerEvent::EventType::EvtTp_None && self != nullptr) {
        self->events.InvokeEvent(attackTriggerEvent, _shootTarget ? _shootTarget->realTransform.get() : nullptr);
    }
    return true;
}

bool LogicPlayerAttackBullet::IsAttackOver() { return !isUseAnimaEvent || !_shootTarget; }

void LogicPlayerAttackBullet::OnAttackEvent(std::string_view evtName)
{
    if (!isUseAnimaEvent || !_shootTarget) {
        return;
    }
    if (evtName == "DoAttack") {
        _doAttack();
        return;
    }
    if (evtName != "AttackEnd") {
        return;
    }
    if (keepAttackInfo && !keepAttackInfo->empty()) {
        // With three entries, the first and second AttackEnd continue the chain with counts 1 and
        // 2, and the third resets it and ends the attack. The entry just finished decides whether
        // the next shot searches again.
        ++_keepAttackCount;
        const int length = static_cast<int>(keepAttackInfo->size());
        if (_keepAttackCount < length) {
            if ((*keepAttackInfo)[static_cast<size_t>(_keepAttackCount - 1)].isRecaculateTarget) {
                std::optional<Game::GameTransform> found;
                // A failed search or the same enemy keeps the current target.
                if (_search(found) && found->realTransform.get() != _shootTarget->realTransform.get()) {
                    _shootTarget = found;
                    if (self != nullptr) {
                        // The scheduler does not search while this action is current, so its
                        // target has to be updated from here.
                        self->attackCtrl.attackTarget = _shootTarget->realTransform.get();
                    }
                }
            }
            _keepShootTarget = _shootTarget;
            // Returning with _shootTarget still set keeps the attack running for the next
            // DoAttack.
            return;
        }
        _keepShootTarget.reset();
        _keepAttackCount = 0;
        _setTriggerLimits(1);
    }
    if (actionSkillId > 0 && _animator) {
        _animator->SetInteger("SkillId", 0);
    }
    // From here IsAttackOver is true, and the scheduler's next tick can move on.
    _shootTarget.reset();
}

bool LogicPlayerAttackBullet::IsCanTrigger(Engine::Object*& param)
{
    param = nullptr;
    // Searches into a local, so testing the condition leaves the target of a running attack alone.
    std::optional<Game::GameTransform> found;
    if (!_search(found)) {
        return false;
    }
    param = found->realTransform.get();
    return true;
}

void LogicPlayerAttackBullet::_doAttack()
{
    Engine::Vector3 delta(0.0f);
    // The first shot has no offset, since _keepShootTarget is set only when an AttackEnd continues
    // the chain; the second shot then uses entry 1.
    if (_keepShootTarget && keepAttackInfo && _keepAttackCount < static_cast<int>(keepAttackInfo->size())) {
        delta = (*keepAttackInfo)[static_cast<size_t>(_keepAttackCount)].muzzleDelta;
    }
    // Taken once per shot of the chain and copied into its repeats, so they share the same
    // snapshot.
    const PlayerAttackDamage snapshot(self, skillRatio, actionIndex);
    _doAttackShoot(delta, snapshot);
    // Runs once here, however many repeats were queued, so the extra shots bring no MP of their
    // own through this call.
    OnAttacked(true);
}

Engine::Transform* LogicPlayerAttackBullet::_getMuzzle() { return muzzle.get(); }

void LogicPlayerAttackBullet::_doAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage)
{
    Engine::Transform* mz = _getMuzzle();
    const std::optional<Game::GameTransform> target = _shootTarget;
    PlayerBuffs* buffs = _buffs();
    // The base count of 1 goes through the buff: a result of 3 means one shot now and two queued.
    const int shots = buffs != nullptr ? buffs->CaculateBuffValue(T::Type_DoubleShoot, 1, actionIndex) : 1;
    const int gap = buffs != nullptr ? buffs->CaculateBuffParam(T::Type_DoubleShoot, 0) : 0;
    if (shots <= 0 || mz == nullptr) {
        return;
    }
    const Game::GameTransform* aimed = target ? &*target : nullptr;
    _doGunShoot(atkDamage, mz->position() + muzzleDelta, mz->rotation(), aimed);
    PlayShootEffects(aimed);
    _scheduleRepeats(shots, gap, muzzleDelta, atkDamage, target);
}

void LogicPlayerAttackBullet::_scheduleRepeats(int shots, int gap, const Engine::Vector3& muzzleDelta,
    const PlayerAttackDamage& atkDamage, const std::optional<Game::GameTransform>& target)
{
    if (shots <= 1) {
        return;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    for (int k = 1; k < shots; ++k) {
        // At time 10000 with a gap of 100, three shots put the repeats at 10100 and 10200. The sum
        // is made in 64 bits and capped to fit the int time.
        const int64_t at = static_cast<int64_t>(g.timeCount) + static_cast<int64_t>(k) * gap;
        const int callTime = static_cast<int>(std::min<int64_t>(at, INT32_MAX));
        // The muzzle is resolved now, because an override of _getMuzzle may return another one by
        // the time the repeat fires.
        _repeats.Add(g.timer, callTime, RepeatShot{Engine::Ref<Engine::Transform>(_getMuzzle()), muzzleDelta, atkDamage, target});
    }
}

void LogicPlayerAttackBullet::_fireRepeat(RepeatShot& shot)
{
    const Engine::Transform* from = shot.muzzle.get();
    // A repeat whose muzzle is gone is dropped without sound or effects.
    if (from == nullptr) {
        return;
    }
    const Game::GameTransform* aimed = shot.target ? &*shot.target : nullptr;
    _doGunShoot(shot.atkDamage, from->position() + shot.muzzleDelta, from->rotation(), aimed);
    PlayShootEffects(aimed);
}

void LogicPlayerAttackBullet::OnDestroy()
{
    // The queue's callback holds this object, so pending repeats must go before it does.
    _repeats.Clear(GameLogicGlobal::getInstance()->timer);
    AttackAction::OnDestroy();
}

void LogicPlayerAttackBullet::_doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
    const Engine::Quaternion& muzzleRotation, const Game::GameTransform* shootTarget)
{
    gun.Shoot(_buffs(), actionIndex, 10000.0f, muzzlePosition, muzzleRotation, shootTarget, EnemyCheck(),
        atkDamage.HitCallback(*this));
}

void LogicPlayerAttackBullet::PlayShootEffects(const Game::GameTransform* target)
{
    ShootEffect::PlayAll(transform(), shootAudio.get(), shootEffects, target);
}

} // namespace Game
