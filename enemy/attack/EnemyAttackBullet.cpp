/*
 * Lets a monster's attack fire pooled bullets from a main muzzle and, if configured, from extra
 * muzzles set around its root. Awake builds the extra muzzles once; each warning then places a
 * marker for them, and the hide and return hooks work through the same slots. OnAttackBegan fixes
 * the facing and, with lockShootDirection, the aim point, before OnAttackBulletTime shoots from
 * the muzzles in turn. A live marker decides where a shot goes; without one, the current target,
 * the locked point and the blind offset decide.
 */
#include "enemy/attack/EnemyAttackBullet.h"

#include "enemy/move/EnemyRun.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GamePool.h"
#include "framework/runtime/GameTransform.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/BuffTypeDef.h"

#include <cmath>
#include <stdexcept>
#include <string>

QV_REGISTER_TYPE(EnemyAttackBullet)
QV_REGISTER_METHODS(EnemyAttackBullet, OnAttackBulletTime)

namespace {

using Type = Skill::BuffTypeDef;

// The look rotation of d with its yaw turned by yawDelta degrees, applied to the forward axis.
Engine::Vector3 TurnYaw(const Engine::Vector3& d, float yawDelta)
{
    // Only the yaw is changed, so a direction that points up or down keeps its pitch through the
    // turn.
    Engine::Vector3 euler = Engine::Math::EulerAngles(Engine::Math::LookRotation(d, Engine::Math::kUp));
    euler.y += yawDelta;
    return Engine::Math::Rotate(Engine::Math::Euler(euler), Engine::Math::kForward);
}

int Ceil(float v) { return static_cast<int>(std::ceil(v)); }

} // namespace

// Spreads count shots evenly over angle degrees, centred on d, with i running from 0 to count - 1.
// An angle of 60 with 3 shots gives -30, 0 and 30. A single shot goes straight along d, which also
// keeps count - 1 from being a zero divisor.
Engine::Vector3 EnemyAttackBullet::SpreadAngleDirection(const Engine::Vector3& d, float angle, int count, int i)
{
    if (count <= 1) {
        return TurnYaw(d, 0.0f);
    }
    return TurnYaw(d, -angle / 2.0f + angle / static_cast<float>(count - 1) * static_cast<float>(i));
}

// Parallel shots side by side, centred on the muzzle: a width of 2 with 3 shots gives offsets of
// -1, 0 and 1 along the side axis. One shot gets no offset.
Engine::Vector3 EnemyAttackBullet::SpreadSideOffset(const Engine::Vector3& d, float width, int count, int i)
{
    if (count <= 1) {
        return Engine::Math::kZero;
    }
    const Engine::Vector3 side = TurnYaw(d, 90.0f);
    return side * (width / static_cast<float>(count - 1) * static_cast<float>(i) - width / 2.0f);
}

// Null stands both for no marker and for a marker without the component, so callers need a single
// test.
EnemyAttackBullet::IEnemyAttackWarn* EnemyAttackBullet::FindWarn(const Engine::GameObject* marker)
{
    return marker != nullptr ? marker->GetComponent<IEnemyAttackWarn>() : nullptr;
}

// Fractions of throw and rebound round up while accuracy is cut off: 1.2 rebounds become 2, but an
// accuracy of 1.9 becomes 1.
BulletExtraInfo::Ptr EnemyAttackBullet::CreateShotExtra(const Skill::BuffOwner& owner)
{
    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    extra->throwAmount = Ceil(owner.GetBuffValue(Type::Type_ShootThrow, 0.0f));
    extra->reboundAmount = Ceil(owner.GetBuffValue(Type::Type_ShootRebound, 0.0f));
    extra->accuracy = static_cast<int>(owner.GetBuffValue(Type::Type_Accuracy, 0.0f));
    return extra;
}

// This check and the damage function below capture nothing, so a bullet still in flight does not
// depend on the monster through them.
Gun::ShootCheckTarget EnemyAttackBullet::HeroCheck()
{
    return [](Engine::GameObject* obj) { return PlayerController::IsPlayerCanAttack(obj); };
}

Gun::ShootTarget EnemyAttackBullet::HeroLongDamage()
{
    return [](Engine::GameObject* obj, float damage, int accuracy, int style) {
        PlayerController::OnPlayerDamageLong(obj, damage, accuracy, style);
    };
}

// The forward is recorded before any attack turns the monster, and OnAttackBegan goes back to it
// each time. The muzzles come last because a bad configuration throws there, when the fixed
// direction is already set up.
void EnemyAttackBullet::Awake()
{
    EnemyAttack::Awake();
    if (isFixedShootDirection) {
        _initForward = transform()->forward();
        if (EnemyRun* r = run()) {
            r->lockRotation = true;
        }
    }
    _buildMuzzles();
}

// muzzleCount includes the main muzzle, so 3 means two extra ones. With no extras both lists stay
// empty and the loops over them do nothing.
void EnemyAttackBullet::_buildMuzzles()
{
    if (muzzleCount <= 1 || !muzzle) {
        return;
    }
    if (isInterlace && muzzleCount % 2 == 0) {
        // Pairs leave one slot without a muzzle; the fan is refused and the main muzzle fires alone.
        throw std::runtime_error("EnemyAttackBullet config error. interlaced muzzleCount must be odd.");
    }
    Engine::GameObject* root = rootObj();
    const Engine::Vector3 muzzlePos = muzzle->position();
    // The pivot lies on the root's vertical axis, so each extra muzzle keeps the main one's height
    // and its distance from that axis.
    const Engine::Vector3 pivot(root->transform()->position().x, muzzlePos.y, root->transform()->position().z);
    const auto make = [&](const std::string& name, float degrees) {
        Engine::GameObject* extra = Engine::GameObject::Create(name);
        extra->transform()->SetPositionAndRotation(muzzlePos, muzzle->rotation());
        extra->transform()->RotateAround(pivot, Engine::Math::kUp, degrees);
        extra->transform()->SetParent(root->transform(), true);
        return Engine::Ref<Engine::GameObject>(extra);
    };
    const int extras = muzzleCount - 1;
    // The two lists share their index: marker i belongs to muzzle i. Both must keep the same size,
    // since the loops check only the size of _muzzles.
    _muzzles.assign(static_cast<size_t>(extras), {});
    _attackWarns.assign(static_cast<size_t>(extras), {});
    // Without interlace the fan opens to one side: an interval of 15 with 4 muzzles puts the
    // extras at 15, 30 and 45 degrees from the main one.
    if (!isInterlace) {
        for (int k = 1; k <= extras; ++k) {
            _muzzles[static_cast<size_t>(k - 1)] = make("dummy muzzle " + std::to_string(k - 1), intervalAngle * static_cast<float>(k));
        }
        return;
    }
    // Interlaced muzzles open to both sides: 5 muzzles at an interval of 15 make two pairs, with
    // 15 and 30 in slots 0 and 1, and -15 and -30 in slots 2 and 3.
    const int pairs = extras / 2;
    for (int j = 0; j < pairs; ++j) {
        const float turn = intervalAngle * static_cast<float>(j + 1);
        _muzzles[static_cast<size_t>(j)] = make("dummy muzzle clockwise" + std::to_string(j), turn);
        _muzzles[static_cast<size_t>(pairs + j)] = make("dummy muzzle anticlockwise" + std::to_string(j), -turn);
    }
}

// Moves the point sideways in a random direction by up to the blind value, leaving its height
// alone: a value of 2 and a first roll of 0.5 move it 1 unit. False means no blindness applies and
// the point is unchanged, which OneMuzzleShoot uses to pick its way of aiming.
bool EnemyAttackBullet::_blindRandPosition(const Engine::Vector3& position, Engine::Vector3& blinded) const
{
    const float v = buffOwner != nullptr ? buffOwner->GetBuffValue(Type::Type_ShootBlind, 0.0f) : 0.0f;
    if (v <= 0.0f) {
        blinded = position;
        return false;
    }
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    const Engine::Vector3 side = Engine::Math::Rotate(Engine::Math::AngleAxis(r2 * 360.0f, Engine::Math::kUp), Engine::Math::kLeft);
    blinded = position + side * (v * r1);
    return true;
}

void EnemyAttackBullet::OnAttackWarn()
{
    EnemyAttack::OnAttackWarn();
    Engine::GameObject* marker = attackWarnInstance.get();
    if (marker == nullptr || buffOwner == nullptr) {
        return;
    }
    Engine::Vector3 blinded;
    // Moving the marker moves the shot too, because OneMuzzleShoot aims at wherever the marker
    // stands.
    if (_blindRandPosition(marker->transform()->position(), blinded)) {
        marker->transform()->SetPosition(blinded);
    }
    Engine::Transform* target = currentTarget ? currentTarget->transform() : nullptr;
    if (IEnemyAttackWarn* warn = FindWarn(marker)) {
        warn->OnAttackWarn(*buffOwner, muzzle.get(), target);
    }
    if (_muzzles.empty() || warnForward != WarnForwardType::WarForwardAlongOwner) {
        return;
    }
    for (size_t i = 0; i < _muzzles.size(); ++i) {
        Engine::GameObject* m = _muzzles[i].get();
        if (m == nullptr) {
            continue;
        }
        // A slot that still holds a marker reuses it. Slots are emptied by OnWarnReturn, or by a
        // shot when isHideWarnOnAttack is set.
        if (!_attackWarns[i]) {
            _attackWarns[i] = Engine::Ref<Engine::GameObject>(Utility::GameObjectPool::Fetch(attackWarnPrefab.get()));
        }
        Engine::GameObject* extra = _attackWarns[i].get();
        if (extra == nullptr) {
            continue;
        }
        const Engine::Vector3 forward = m->transform()->forward();
        extra->transform()->SetPositionAndRotation(
            m->transform()->position() + forward * 0.3f, Engine::Math::LookRotation(forward));
        if (IEnemyAttackWarn* warn = FindWarn(extra)) {
            warn->OnAttackWarn(*buffOwner, m->transform(), target);
        }
    }
}

// The markers are only switched off and stay in their slots, so a shot can still aim at them and
// OnWarnReturn can still give them back.
void EnemyAttackBullet::OnWarnHide()
{
    for (const Engine::Ref<Engine::GameObject>& extra : _attackWarns) {
        if (Engine::GameObject* e = extra.get()) {
            e->SetActive(false);
        }
    }
}

void EnemyAttackBullet::OnWarnReturn()
{
    for (Engine::Ref<Engine::GameObject>& extra : _attackWarns) {
        if (Engine::GameObject* e = extra.get()) {
            Utility::GameObjectPool::Return(e);
        }
        // Clearing the slot keeps this monster from touching a marker that the pool may already
        // have handed to someone else.
        extra = {};
    }
}

void EnemyAttackBullet::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    Engine::Transform* root = rootObj()->transform();
    // Starting again from the recorded forward keeps the angle from adding up: a fixedAngle of 30
    // gives 30 at every attack, not 30, 60, 90.
    if (isFixedShootDirection) {
        root->SetForward(_initForward);
        root->Rotate(Engine::Math::kUp, fixedAngle);
    }
    // The aim point is frozen here, so a target that moves during the attack is not followed. The
    // marker comes before the target because it may carry the blind offset; with neither, the
    // point of the previous attack remains.
    if (lockShootDirection) {
        if (Engine::GameObject* marker = attackWarnInstance.get()) {
            _lockShootTargetPos = marker->transform()->position();
        } else if (Engine::GameObject* target = currentTarget.get()) {
            _lockShootTargetPos = target->transform()->position();
        }
        if (EnemyRun* r = run()) {
            r->lockRotation = true;
        }
        RootLookAt(_lockShootTargetPos);
    }
}

void EnemyAttackBullet::OnAttackEnd()
{
    EnemyAttack::OnAttackEnd();
    // The lock from OnAttackBegan is held until the series count is zero, so the monster does not
    // turn between attacks of one series. The count is read after the base call, which may change
    // it.
    if (keepAttackCount() == 0 && lockShootDirection) {
        if (EnemyRun* r = run()) {
            r->lockRotation = false;
        }
    }
}

void EnemyAttackBullet::OnAttackBulletTime()
{
    // Only the main muzzle plays the effects that are not bound to a muzzle, so they are not
    // repeated for every extra one. Markers go in by reference because the shot may clear them.
    OneMuzzleShoot(muzzle.get(), attackWarnInstance, false);
    for (size_t i = 0; i < _muzzles.size(); ++i) {
        if (Engine::GameObject* m = _muzzles[i].get()) {
            OneMuzzleShoot(m->transform(), _attackWarns[i], true);
        }
    }
}

void EnemyAttackBullet::OneMuzzleShoot(
    Engine::Transform* shotMuzzle, Engine::Ref<Engine::GameObject>& marker, bool onlyPlayMuzzleEffect)
{
    if (shotMuzzle == nullptr) {
        return;
    }
    if (Engine::GameObject* m = marker.get()) {
        const IEnemyAttackWarn* warn = FindWarn(m);
        const std::vector<Engine::Ref<Engine::GameObject>>* list = warn != nullptr ? warn->GetMultAttackWarns() : nullptr;
        if (list != nullptr) {
            // Looping over a copy keeps the iteration valid if a shot changes the marker's own
            // list.
            const std::vector<Engine::Ref<Engine::GameObject>> subs = *list;
            for (const Engine::Ref<Engine::GameObject>& sub : subs) {
                if (Engine::GameObject* s = sub.get()) {
                    DoBulletShoot(false, shotMuzzle, s->transform()->position(), s->transform());
                    PlayShootEffects(onlyPlayMuzzleEffect, shotMuzzle);
                }
            }
        } else {
            DoBulletShoot(false, shotMuzzle, m->transform()->position(), m->transform());
            PlayShootEffects(onlyPlayMuzzleEffect, shotMuzzle);
        }
        if (isHideWarnOnAttack) {
            // Still shown in the frame the bullets appear.
            Game::GamePool::DelayReturn(m);
            // With the reference dropped, the warn hooks cannot return the marker a second time.
            // Another bullet event before the next warning then aims by currentTarget.
            marker = {};
        }
        return;
    }
    Engine::GameObject* target = currentTarget.get();
    if (target == nullptr) {
        return;
    }
    const Engine::Vector3 targetPos = target->transform()->position();
    Engine::Vector3 aim;
    // Blindness scatters the shot around the locked point, or around the live target while the
    // rotation is free. In the remaining cases, no blindness or a rotation locked without
    // lockShootDirection, the bullet follows the muzzle's forward.
    const bool locked = run() != nullptr && run()->lockRotation;
    if (lockShootDirection && _blindRandPosition(_lockShootTargetPos, aim)) {
        DoBulletShoot(false, shotMuzzle, aim, target->transform());
    } else if (!locked && _blindRandPosition(targetPos, aim)) {
        DoBulletShoot(false, shotMuzzle, aim, target->transform());
    } else {
        DoBulletShoot(true, shotMuzzle, targetPos, target->transform());
    }
    PlayShootEffects(onlyPlayMuzzleEffect, shotMuzzle);
}

// targetPosition sets the direction only when useMuzzleForward is false, but the bullets receive
// it either way.
void EnemyAttackBullet::DoBulletShoot(
    bool useMuzzleForward, Engine::Transform* shotMuzzle, const Engine::Vector3& targetPosition, Engine::Transform* target)
{
    if (buffOwner == nullptr) {
        return;
    }
    Skill::BuffOwner& owner = *buffOwner;
    const Engine::Vector3 p = shotMuzzle->position();
    const Engine::Vector3 d = useMuzzleForward ? shotMuzzle->forward()
                                               : Engine::Math::Normalize(targetPosition - transform()->position());
    const BulletExtraInfo::Ptr extra = CreateShotExtra(owner);
    const Gun::ShootCheckTarget check = HeroCheck();
    const Gun::ShootTarget hit = HeroLongDamage();
    // This object lives only until the function returns, so a bullet that needs it later has to
    // copy it. The damage is also read once, giving all bullets of the volley the same value.
    const Game::GameTransform snapshot(target);
    const float shotDamage = damage();
    ForEachShot(owner, p, d, [&](const Engine::Vector3& from, const Engine::Vector3& dir) {
        Engine::GameObject* shot = Utility::GameObjectPool::Fetch(bullet.get());
        IBullet* b = shot != nullptr ? shot->GetComponent<IBullet>() : nullptr;
        if (b != nullptr) {
            b->Shoot(transform(), from, dir, &snapshot, targetPosition, shotDamage, check, hit, extra);
        }
    });
    // Outside the shot loop, so a volley of several bullets plays the sound once.
    if (Engine::AudioSource* audio = shootAudio.get()) {
        audio->Play();
    }
}

void EnemyAttackBullet::PlayShootEffects(bool onlyPlayMuzzleEffect, Engine::Transform* effectMuzzle)
{
    for (ShootEffect& effect : shootEffects) {
        if (onlyPlayMuzzleEffect && !effect.isPlayAtMuzzle) {
            continue;
        }
        if (effect.isPlayAtMuzzle) {
            // The entry itself is overwritten on each call, so with several muzzles it ends up
            // holding the last one; effects already placed are not moved by that.
            effect.playTransform = Engine::Ref<Engine::Transform>(effectMuzzle);
        }
        Engine::GameObject* instance = Utility::GameObjectPool::Fetch(effect.prefab.get());
        Engine::Transform* place = effect.playTransform.get();
        if (instance == nullptr) {
            continue;
        }
        // In local space the effect becomes a child of its place and moves with it; otherwise it
        // takes the pose once and stays behind. Without a place it keeps the pose it had when
        // fetched.
        if (place != nullptr && effect.posSpace == ShootEffect::EffectPosition::PosLocalSpace) {
            instance->transform()->SetParent(place, false);
            instance->transform()->SetLocalPosition(Engine::Vector3(0.0f));
            instance->transform()->SetLocalRotation(Engine::Math::Identity());
        } else if (place != nullptr) {
            instance->transform()->SetPositionAndRotation(place->position(), place->rotation());
        }
        // The callback keeps a checked reference instead of the raw pointer, as the effect may be
        // destroyed before its time, for example together with the monster it is attached to.
        const Engine::Ref<Engine::GameObject> kept(instance);
        Utility::GameUnscaledCallback::DelayCallback(instance, effect.playDuration, [kept](bool) {
            if (Engine::GameObject* go = kept.get()) {
                Utility::GameObjectPool::Return(go);
            }
        });
    }
}
