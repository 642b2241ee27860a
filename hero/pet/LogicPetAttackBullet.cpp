/*
 * Runs a pet's shot from trigger to bullets. _onTick, _onOwnerShot or _onForceAttack stores a
 * target in _shootTarget, then _startAttack turns the pet and starts the animation; the
 * animation's DoAttack event leads to _doAttack, which fires through _fire, and AttackEnd clears
 * the target. A set _shootTarget means the pet is busy: the three triggers start nothing while it
 * is set, and IsAttackOver reads it too. Init picks the triggers from shootInterval: the tick, or
 * the owner's shots and orders.
 */
#include "hero/pet/LogicPetAttackBullet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/container/Int32.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/body/LogicPlayer.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/gun/GunBase.h"
#include "hero/pet/PetAttackDamage.h"
#include "hero/roster/PlayerInfo.h"

namespace Game {

QV_REGISTER_TYPE(LogicPetAttackBullet)

using Engine::Vector3;
namespace M = Engine::Math;

namespace {
using T = Skill::BuffTmpl;
using Time = Skill::BuffOwner::TriggerBuffTime;
} // namespace

int LogicPetAttackBullet::ActionIndex() const
{
    const LogicPlayerAttackBullet* gun = playerAttack.get();
    return gun != nullptr ? gun->actionIndex : attackIndex;
}

void LogicPetAttackBullet::Init()
{
    if (Engine::Animator* anim = animator.get()) {
        Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(anim->gameObject());
        relay->RegisterEvent("DoAttack", [act = Engine::Ref<LogicPetAttackBullet>(this)] {
            if (LogicPetAttackBullet* self = act.get()) {
                self->_onAnimaEvent(true);
            }
        });
        relay->RegisterEvent("AttackEnd", [act = Engine::Ref<LogicPetAttackBullet>(this)] {
            if (LogicPetAttackBullet* self = act.get()) {
                self->_onAnimaEvent(false);
            }
        });
        onAttack.Add([relay = Engine::Ref<Utility::GameCustomEvent>(relay)] {
            if (Utility::GameCustomEvent* r = relay.get()) {
                r->ResetDuplicate();
            }
        });
    }
    const Engine::Ref<LogicPetAttackBullet> me(this);
    // Zero rides on the owner, 1 or more shoots on the pet's own clock; a negative interval
    // registers neither, so such a pet starts no attack.
    if (shootInterval == 0) {
        if (!playerAttack) {
            if (Engine::GameObject* hero = OwnerObject()) {
                playerAttack = hero->GetComponent<LogicPlayerAttackBullet>();
            }
        }
        if (LogicPlayerAttackBullet* gun = playerAttack.get()) {
            // Remembers the gun the listener was added to, so OnDestroy removes it from that one
            // even if playerAttack is changed later.
            _listenedAttack = playerAttack;
            _ownerShotListener = gun->onAttack.Add([me] {
                if (LogicPetAttackBullet* act = me.get()) {
                    act->_onOwnerShot();
                }
            });
        }
        _listenOwner(PlayerEvent::EventType::EvtTp_PetAttack, [me](Engine::Object* param) {
            if (LogicPetAttackBullet* act = me.get()) {
                act->_onForceAttack(param);
            }
        });
    } else if (shootInterval >= 1) {
        _nextShootTime = 0;
        // Not removed at the scene's unload: it ends by itself once this action or its muzzle is gone.
        GameLogicGlobal& g = *GameLogicGlobal::getInstance();
        g.timer.AddConstTimer(g.timeCount, 17,
            [me](int t) {
                LogicPetAttackBullet* act = me.get();
                return act != nullptr && act->_onTick(t);
            },
            false);
        if (delayShootEvent != PlayerEvent::EventType::EvtTp_None) {
            _listenOwner(delayShootEvent, [me](Engine::Object*) {
                if (LogicPetAttackBullet* act = me.get()) {
                    // The delay is added to the due time, so repeated events add up: due at 5000,
                    // two events of 300 ms make it 5600.
                    act->_nextShootTime = Utility::SaturatingAdd(act->_nextShootTime, act->delayShootTime);
                }
            });
        }
    }
}

void LogicPetAttackBullet::OnDestroy()
{
    // The gun's event is not one of the owner's events, so the base class does not know this
    // listener and it is removed here.
    if (LogicPlayerAttackBullet* gun = _listenedAttack.get()) {
        gun->onAttack.Remove(_ownerShotListener);
    }
    _listenedAttack = nullptr;
    AttackAction::OnDestroy();
}

// Returns false to end the timer for good and true to be called again. The due time is checked
// before the owner, so the owner's death is noticed only at a tick where a shot is due.
bool LogicPetAttackBullet::_onTick(int time)
{
    if (!muzzle) {
        return false;
    }
    if (time < _nextShootTime) {
        return true;
    }
    if (IsOwnerDead()) {
        _shootTarget.reset();
        if (Engine::Animator* anim = animator.get()) {
            anim->SetBool("IsAttack", false);
        }
        return false;
    }
    if (_shootTarget) {
        return true;
    }
    std::optional<GameTransform> found;
    auto* custom = dynamic_cast<IBulletTarget*>(customShootTarget.get());
    if (!(custom != nullptr ? custom->IsCanShoot(found) : _search(found)) || !found) {
        // _nextShootTime stays as it is, so the search repeats on the following ticks and the pet
        // shoots as soon as a target is found.
        return true;
    }
    _shootTarget = found;
    PlayerBuffs* buffs = OwnerBuffs();
    const int b = buffs != nullptr ? buffs->CaculateBuffValueMultiply(shootInterval, T::TypePet_ShootSpeed, 1, 0)
                                   : shootInterval;
    if (Engine::Animator* anim = animator.get(); anim != nullptr && b != 0) {
        // The animation speeds up with a shorter interval: 1000 ms cut to 800 gives 1.25. The
        // check above keeps a zero interval out of the division.
        anim->SetFloat("UpSpeed", static_cast<float>(shootInterval) / static_cast<float>(b));
    }
    // The next interval counts from this tick, not from when the shot was due: due at 5000, target
    // found at 5400, interval 800, next shot at 6200.
    _nextShootTime = Utility::SaturatingAdd(b, std::max(_nextShootTime, time));
    if (b != shootInterval && b != _loggedInterval && Engine::Debug::IsHeard()) {
        _loggedInterval = b;
        Engine::LogLine line;
        line << "LogicPetAttackBullet " << transform()->root()->gameObject()->name() << " shoots again in " << b << " ms";
        line.Log();
    }
    _isForceAttack = false;
    _startAttack();
    return true;
}

void LogicPetAttackBullet::_onOwnerShot()
{
    if (_shootTarget) {
        return;
    }
    PlayerBuffs* buffs = OwnerBuffs();
    LogicPlayerAttackBullet* gun = playerAttack.get();
    const int v = buffs != nullptr && gun != nullptr ? buffs->CaculateBuffValue(T::Type_PetAttack, 0, gun->actionIndex) : 0;
    // v is a chance per mille: 250 passes on rolls up to 250. At 0 or below no random number is
    // drawn. A positive v also proves that gun is set, which the code below relies on.
    if (v <= 0 || v < GameLogicGlobal::getInstance()->rand->Range(1, 1000)) {
        return;
    }
    const GameTransform* target = gun->getShootTarget();
    if (target == nullptr) {
        return;
    }
    // A copy, so this pet's attack keeps its target when the gun moves on to another.
    _shootTarget = *target;
    _isForceAttack = false;
    _logJoinedAttack("rides along its owner's shot");
    _startAttack();
}

void LogicPetAttackBullet::_onForceAttack(Engine::Object* param)
{
    if (_shootTarget) {
        return;
    }
    auto* target = dynamic_cast<Engine::Transform*>(param);
    // The event's parameter has to be the target's Transform; null, another type or a destroyed
    // one is ignored.
    if (target == nullptr || target->IsDestroyed()) {
        return;
    }
    _shootTarget.emplace(target);
    _isForceAttack = true;
    _logJoinedAttack("attacks on its owner's order");
    _startAttack();
}

void LogicPetAttackBullet::_logJoinedAttack(const char* how) const
{
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "LogicPetAttackBullet " << transform()->root()->gameObject()->name() << ' ' << how;
        line.Log();
    }
}

// Callers set _shootTarget and _isForceAttack first: the target is read here, and the flag decides
// the bullet later in _fire. No bullet leaves yet; that waits for DoAttack.
void LogicPetAttackBullet::_startAttack()
{
    if (Engine::Animator* anim = animator.get()) {
        anim->SetBool("IsAttack", true);
    }
    transform()->root()->LookAt(_shootTarget->position);
    _onAttack();
}

void LogicPetAttackBullet::_onAnimaEvent(bool doAttack)
{
    // An animation event that arrives with no attack under way, such as after the tick saw the
    // owner dead, is ignored; _doAttack and _fire rely on the target being set.
    if (!_shootTarget) {
        return;
    }
    if (doAttack) {
        _doAttack();
        return;
    }
    _shootTarget.reset();
    if (Engine::Animator* anim = animator.get()) {
        anim->SetBool("IsAttack", false);
    }
}

// Picks the nearest attackable enemy in range with no obstacle between, measured flat on the
// ground. Of equal distances the one found first is kept.
bool LogicPetAttackBullet::_search(std::optional<GameTransform>& found)
{
    found.reset();
    const Engine::Transform* mz = muzzle.get();
    if (mz == nullptr) {
        return false;
    }
    const Vector3 pet = transform()->root()->position();
    const int count = Engine::Physics::OverlapSphereNonAlloc(Vector3(pet.x, 0.0f, pet.z), shootRange, _temps, shootLayer);
    const Gun::ShootCheckTarget check = LogicPlayerAttackBullet::EnemyCheck();
    const Vector3 origin(pet.x, mz->position().y, pet.z);
    Engine::Transform* best = nullptr;
    float bestSqr = 0.0f;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* col = _temps[static_cast<size_t>(i)];
        if (!check(col->gameObject())) {
            continue;
        }
        Vector3 delta = col->transform()->position() - pet;
        delta.y = 0.0f;
        const float length = M::Magnitude(delta);
        // The sphere can also catch enemies that reach into it with just an edge: with range 5,
        // one whose centre is 5.4 away is dropped here.
        if (length > shootRange || Engine::Physics::Raycast(origin, delta, length, obstacleLayer)) {
            continue;
        }
        const float sqr = M::SqrMagnitude(delta);
        if (best == nullptr || sqr < bestSqr) {
            best = col->transform();
            bestSqr = sqr;
        }
    }
    if (best == nullptr) {
        return false;
    }
    found.emplace(best);
    return true;
}

void LogicPetAttackBullet::_fire(
    const Vector3& start, const Vector3& direction, const Gun::ShootTarget& hit, const Gun::ShootCheckTarget& check)
{
    PlayerBuffs* buffs = OwnerBuffs();
    const int i = ActionIndex();
    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    const int superCritical = buffs != nullptr ? buffs->CaculateBuffValue(T::Type_SuperCritical, 0, i) : 0;
    // Rolled for each bullet on its own. The roll starts at 1, so a value of 0 never passes; 500
    // passes on rolls up to 500.
    if (superCritical >= GameLogicGlobal::getInstance()->rand->Range(1, 10000)) {
        extra->style = BulletExtraInfo::SetSuperCritical(extra->style);
    }
    const Engine::GameObject* tmpl = _isForceAttack && forceAttackBullet ? forceAttackBullet.get() : bullet.get();
    Engine::GameObject* go = tmpl != nullptr ? Utility::GameObjectPool::Fetch(tmpl) : nullptr;
    if (go == nullptr) {
        return;
    }
    IBullet* shot = go->GetComponent<IBullet>();
    if (shot == nullptr) {
        // A content error: nothing flies.
        Utility::GameObjectPool::Return(go);
        return;
    }
    shot->Shoot(transform()->root(), start, direction, &*_shootTarget, _shootTarget->position, 10000.0f, check, hit, extra);
}

void LogicPetAttackBullet::_doAttack()
{
    const Engine::Transform* mz = muzzle.get();
    if (mz == nullptr) {
        return;
    }
    PlayerBuffs* buffs = OwnerBuffs();
    const int i = ActionIndex();
    Vector3 aim = _shootTarget->position - mz->position();
    if (lockBulletY) {
        aim.y = 0.0f;
    } else if (bulletTargetY > 0.0f) {
        // Lifts the aim above the target's own position: muzzle at 1.0, target at 0 and
        // bulletTargetY 0.5 give aim.y = -1.0 + 0.5 = -0.5.
        aim.y += bulletTargetY;
    }
    const Vector3 e = M::EulerAngles(M::LookRotation(aim));
    const int ratio = buffs != nullptr ? buffs->CaculateBuffValueMultiply(skillRatio, T::TypePet_SkillRatio, 1, i) : skillRatio;
    // The stats are read once here, and all bullets of this volley share the resulting hit
    // callback.
    const PetAttackDamage snapshot(OwnerInfo().get(), ratio, i);
    const Gun::ShootTarget hit = snapshot.HitCallback(OwnerInfo() != nullptr ? OwnerInfo()->buffs : nullptr, i);
    const Gun::ShootCheckTarget check = LogicPlayerAttackBullet::EnemyCheck();

    const int fans = buffs != nullptr ? buffs->CaculateBuffValue(T::TypePet_MultShootAngle, 0, attackIndex) : 0;
    const float fanWidth = buffs != nullptr ? static_cast<float>(buffs->CaculateBuffParam(T::TypePet_MultShootAngle, 0)) : 0.0f;
    const int lanes = buffs != nullptr ? buffs->CaculateBuffValue(T::TypePet_MultShootDistance, 0, attackIndex) : 0;
    const float laneWidth = buffs != nullptr ? buffs->GetBuffParam(T::TypePet_MultShootDistance, 0.0f) : 0.0f;
    if (const int petCritical = buffs != nullptr ? buffs->CaculateBuffValue(T::TypePet_Critical, 0, i) : 0;
        (ratio != skillRatio || fans > 1 || lanes > 1 || petCritical != 0) && Engine::Debug::IsHeard()) {
        // A combined key that is only compared with the last logged one, so an unchanged shot is
        // not logged again. Ratio 1000, critical 0, fans 3 and lanes 2 give 1009003027095, too
        // large for a 32-bit int, hence the cast before multiplying.
        const int64_t shot = (static_cast<int64_t>(ratio) * 1000003 + petCritical) * 1009 + fans * 31 + lanes;
        if (shot != _loggedShot) {
            _loggedShot = shot;
            Engine::LogLine line;
            line << "LogicPetAttackBullet " << transform()->root()->gameObject()->name() << " shot: fan "
                 << std::max(fans, 1) << ", lanes " << std::max(lanes, 1) << ", skill ratio " << ratio << ", critical "
                 << snapshot.criticalRatio;
            line.Log();
        }
    }
    // Fires one direction as parallel bullets, or as a single one from the muzzle when no lanes
    // are set. It runs once per fan angle, so 3 angles with 2 lanes make 6 bullets.
    const auto lanesAlong = [&](const Vector3& d) {
        if (lanes <= 0) {
            _fire(mz->position(), d, hit, check);
            return;
        }
        const Vector3 el = M::EulerAngles(M::LookRotation(d, M::kUp));
        const Vector3 side = M::Rotate(M::Euler(el.x, el.y + 90.0f, el.z), M::kForward);
        for (int j = 0; j < lanes; ++j) {
            _fire(mz->position() + side * Gun::GunBase::RowOffset(laneWidth, lanes, j), d, hit, check);
        }
    };
    if (fans <= 0) {
        lanesAlong(aim);
    } else {
        for (int k = 0; k < fans; ++k) {
            lanesAlong(M::Rotate(M::Euler(e.x, Gun::GunBase::FanYaw(e.y, fanWidth, fans, k), e.z), M::kForward));
        }
    }
    shootEffect.Play();
    // Buffs that react to a pet attack trigger once per volley, after its bullets, however many
    // there were.
    if (buffs != nullptr) {
        buffs->CaculateTriggerTime(Time::Time_PetAttack, buffs, i);
    }
}

int LogicPetAttackBullet::CaculatePetAttackDamage() { return PetAttackDamage::AttackValue(OwnerInfo().get(), skillRatio, ActionIndex()); }

} // namespace Game
