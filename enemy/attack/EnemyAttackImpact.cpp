/*
 * Drives a charge from the choice of its end point to its last hit. OnAttackBegan fixes
 * _impactTargetPosition and clears the hit list, OnImpact may start a waiting charge and set its
 * speed from the clip, and Update then moves the root, fires bullets and passes each step to
 * _hitLane. _impactState decides who is in control: in UnImpact the base Update runs, in
 * WaitImpact the monster stands, in OnImpact this class moves it. _endCharge is the way back to
 * UnImpact and to target search.
 */
#include "enemy/attack/EnemyAttackImpact.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "enemy/target/EnemyTarget.h"
#include "enemy/warning/EnemyRushWarn.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameTransform.h"
#include "framework/runtime/UtilFunctions.h"
#include "hero/bullet/IBullet.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <span>

QV_REGISTER_TYPE(EnemyAttackImpact)
QV_REGISTER_METHODS(EnemyAttackImpact, OnImpact)

namespace {

// Stands for no limit: with spreadAttackRadiusOnAttack the target stays in range however far the
// charge carries the monster.
constexpr float kUnlimitedRadius = 100000000.0f;

Engine::Vector3 Flat(Engine::Vector3 v)
{
    v.y = 0.0f;
    return v;
}

constexpr size_t kHitRoom = 16;

} // namespace

void EnemyAttackImpact::Awake()
{
    EnemyAttack::Awake();
    _animInstancing = Engine::Ref<Engine::AnimationInstancing>(GetComponent<Engine::AnimationInstancing>());
    // Room for every hero and pet a charge can hit, made with the monster: a first charge comes
    // in a battle frame.
    _dmgPlayers.reserve(kHitRoom);
}

float EnemyAttackImpact::_getAttackRadis()
{
    return spreadAttackRadiusOnAttack && _impactState != State::UnImpact ? kUnlimitedRadius : attackRadis;
}

void EnemyAttackImpact::OnAttackWarn()
{
    EnemyAttack::OnAttackWarn();
    Engine::GameObject* marker = attackWarnInstance.get();
    EnemyRushWarn* rush = marker != nullptr ? marker->GetComponent<EnemyRushWarn>() : nullptr;
    if (rush != nullptr && rush->state() == EnemyRushWarn::State::Invisible) {
        // The fallback to attackRadis matches the one in OnAttackBegan, so the marker is as long
        // as the charge that follows. The Invisible test above keeps a marker that is already
        // showing from being restarted.
        rush->Play(impactDistance > 0.01f ? impactDistance : attackRadis, impactDamageRadius);
    }
}

void EnemyAttackImpact::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    stopSearchTarget = true;
    _impactState = State::OnImpact;
    // The fallback is written into the field, so later charges and the speed in OnImpact use it
    // too.
    if (impactDistance < 0.01f) {
        impactDistance = attackRadis;
    }
    Engine::Transform* root = rootObj()->transform();
    const EnemyTarget* chooser = enemyTarget();
    Engine::Vector3 p;
    if (chooser != nullptr && chooser->isUseBornPosition &&
        Engine::Math::Distance(root->position(), chooser->bornPosition()) > roundBornDistance) {
        p = chooser->bornPosition();
    } else if (!isTargetForward) {
        // 10000 steps make a full turn: a roll of 2500 gives 2500 * pi / 5000 = pi / 2, a quarter
        // turn.
        const float angle =
            static_cast<float>(Game::GameLogicGlobal::getInstance()->rand->Range(0, 10000)) * Engine::Math::kPi / 5000.0f;
        const Engine::Vector3 at = transform()->position();
        const float y = muzzle ? muzzle->position().y : at.y;
        p = Engine::Vector3(at.x + std::cos(angle) * impactDistance, y, at.z + std::sin(angle) * impactDistance);
    } else if (attackWarnInstance) {
        // The marker has already shown the lane, so the charge keeps the present heading instead
        // of turning to where the target is now. It also starts at once, without WaitImpact.
        p = root->position() + root->forward() * impactDistance;
    } else {
        if (currentTarget) {
            RootLookAt(currentTarget->transform()->position());
        }
        p = root->position() + root->forward() * impactDistance;
        if (waitImpactAnimaEvent) {
            _impactState = State::WaitImpact;
        }
    }
    const Engine::Vector3 from = muzzle ? muzzle->position() : root->position();
    const Engine::Vector3 flat = Engine::Math::Normalize(Flat(p - from));
    Engine::RaycastHit hit;
    if (Engine::Math::SqrMagnitude(flat) > 0.0f && Engine::Physics::Raycast(from, flat, hit, impactDistance, obstacleLayer)) {
        // Stops the body short of the wall by its own radius: a wall 3 away and a radius of 0.5
        // give an end point 2.5 away.
        p = hit.point - flat * (rvoController ? rvoController->radius : 0.0f);
    }
    p.y = root->position().y;
    _impactTargetPosition = p;
    _dmgPlayers.clear();
    RootLookAt(p);
    _impactShootTimeCount = 0;
    _impactFixTimeCount = 0.0f;
    // Must follow RootLookAt: the spin in Update is measured from this heading, not from the
    // previous frame's.
    _rotateBegin = root->rotation();
}

void EnemyAttackImpact::OnImpact(int frame)
{
    _impactState = State::OnImpact;
    const Engine::AnimationInstancing* clips = _animInstancing.get();
    const Engine::InstancingClip* clip = clips != nullptr ? clips->currentClip() : nullptr;
    if (clip == nullptr || clip->frameRate <= 0) {
        return;
    }
    // Seconds left in the clip. At frame 10 of 40 and 30 frames a second that is 1 second, so an
    // impactDistance of 5 gives speed 5. At or past the last frame the old speed stays, which
    // avoids a division by zero.
    const float rest = static_cast<float>(clip->frameCount - frame) / static_cast<float>(clip->frameRate);
    if (rest > 0.0f) {
        impactSpeed = impactDistance / rest;
    }
}

// signalEnd is true when the charge ran its course and OnAttackEnd must be called; it is false
// when the animator has already left the attack.
void EnemyAttackImpact::_endCharge(bool signalEnd)
{
    stopSearchTarget = false;
    _impactState = State::UnImpact;
    if (signalEnd) {
        OnAttackEnd();
    }
}

void EnemyAttackImpact::Update()
{
    if (_impactState == State::UnImpact) {
        EnemyAttack::Update();
        return;
    }
    const EnemyAnimator* anim = animator();
    if (anim == nullptr || !anim->isAttack()) {
        _endCharge(false);
        return;
    }
    if (_impactState == State::WaitImpact) {
        return;
    }
    // The same factor scales movement and the charge clock, so at half speed an impactTotalTime of
    // 1000 lasts 2 real seconds and bullets leave half as often.
    const float dt = Engine::Time::deltaTime() * GetMoveSpeedParameter();
    Engine::Transform* root = rootObj()->transform();
    const Engine::Vector3 c = root->position();
    Engine::Vector3 n = c;
    bool arrived = false;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        arrived = !UtilFunctions::GetRvoPosition(c, _impactTargetPosition, n, *agent, impactSpeed, dt);
    } else {
        n = Engine::Math::MoveTowards(c, _impactTargetPosition, impactSpeed * dt);
        arrived = n == _impactTargetPosition;
    }
    if (arrived && impactTotalTime == 0) {
        _endCharge(true);
        return;
    }
    _impactFixTimeCount += dt;
    if (impactTotalTime > 0 && _impactFixTimeCount * 1000.0f > static_cast<float>(impactTotalTime)) {
        _endCharge(true);
        return;
    }
    // Shots fall due on multiples of the interval: with 200 the first leaves at 200 ms, the next
    // at 400. At most one leaves per frame, so after a long frame the missed ones follow one frame
    // at a time.
    if (bullet && _impactFixTimeCount * 1000.0f >= static_cast<float>(_impactShootTimeCount + impactShootInterval)) {
        _impactShootTimeCount += impactShootInterval;
        if (impactRotationSpeed != 0.0f) {
            // Turns the root to the angle of the shot's due time, not of the frame, so shots are
            // evenly spread at any frame rate. With speed 90 and a due time of 400 ms the angle is
            // 36. The block below then sets the angle for the frame itself.
            root->SetRotation(Engine::Math::AngleAxis(impactRotationSpeed * static_cast<float>(_impactShootTimeCount) / 1000.0f,
                                  Engine::Math::kUp) *
                              _rotateBegin);
        }
        if (Engine::GameObject* target = currentTarget.get()) {
            _doBulletShoot(target);
        }
    }
    if (impactRotationSpeed != 0.0f) {
        root->SetRotation(Engine::Math::AngleAxis(_impactFixTimeCount * impactRotationSpeed, Engine::Math::kUp) * _rotateBegin);
    }
    // A step of zero length has no direction to build the lane box from.
    if (n != c) {
        _hitLane(c, n);
    }
    root->SetPosition(n);
}

void EnemyAttackImpact::SweepLane(const Engine::Vector3& from, const Engine::Vector3& to, float halfWidth, float height,
    int layerMask, int obstacleLayer, float beatBackSpeed, std::span<Engine::Collider*> buffer, std::vector<int>& hitSet,
    const std::function<void(Engine::GameObject*)>& hit)
{
    const Engine::Vector3 centre = (from + to) / 2.0f;
    const Engine::Vector3 along = to - from;
    // The box spans exactly this step: its half depth is the distance from the midpoint to the
    // end, so a step of 1 gives 0.5. Successive steps join up into the whole lane.
    const Engine::Vector3 half(halfWidth, height, Engine::Math::Magnitude(centre - to));
    const int found = Engine::Physics::OverlapBoxNonAlloc(centre, half, buffer, Engine::Math::LookRotation(along), layerMask);
    const Engine::Vector3 axis = Engine::Math::Normalize(Flat(along));
    GameGlobalParam& global = *GameGlobalParam::getInstance();
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = buffer[static_cast<size_t>(i)];
        Engine::GameObject* hero = collider != nullptr ? collider->gameObject() : nullptr;
        if (hero == nullptr || std::find(hitSet.begin(), hitSet.end(), hero->GetInstanceID()) != hitSet.end() ||
            !PlayerController::IsPlayerCanAttack(hero)) {
            continue;
        }
        // Recorded only after IsPlayerCanAttack, so a hero who cannot be attacked now may still be
        // hit later in the same charge.
        hitSet.push_back(hero->GetInstanceID());
        const Engine::Vector3 offset = Flat(hero->transform()->position() - from);
        const Engine::Vector3 lateral = offset - axis * Engine::Math::Dot(offset, axis);
        // Distance left to the lane's edge: with halfWidth 2, a hero 0.5 off the centre line is
        // pushed 1.5. A collider can reach into the box while its hero stands outside the lane;
        // push is then negative, and the hero is hit without a knock-back.
        float push = halfWidth - Engine::Math::Magnitude(lateral);
        // On the centre line the lateral direction is zero, so the push is too: hit, not pushed.
        const Engine::Vector3 side = Engine::Math::Normalize(lateral);
        if (push > 0.0f) {
            const Engine::Vector3 at = hero->transform()->position();
            Engine::RaycastHit wall;
            if (Engine::Math::SqrMagnitude(side) > 0.0f &&
                Engine::Physics::Raycast(Engine::Vector3(at.x, 1.0f, at.z), side, wall, push, obstacleLayer)) {
                // A wall nearer than the lane's edge shortens the push to the wall.
                push = wall.distance;
            }
        }
        if (push > 0.0f) {
            global.beatBack = true;
            global.beatBackSpeed = beatBackSpeed;
            global.beatBackForce = side * push;
        }
        hit(hero);
        // The push travels through global state, so it is cleared right after the call; otherwise
        // the next damage from any source could carry it.
        global.beatBack = false;
        global.beatBackForce = Engine::Vector3(0.0f);
    }
}

void EnemyAttackImpact::_hitLane(const Engine::Vector3& from, const Engine::Vector3& to)
{
    SweepLane(from, to, impactDamageRadius, rvoController ? rvoController->height : 2.0f, impactLayer, obstacleLayer,
        beatBackSpeed, std::span<Engine::Collider*>(_targets), _dmgPlayers, [this](Engine::GameObject* hero) {
            // OnAttackTime takes no argument, so the hero struck stands in as currentTarget for
            // the call. The real target is put back for the bullets and later steps.
            const Engine::Ref<Engine::GameObject> realTarget = currentTarget;
            currentTarget = Engine::Ref<Engine::GameObject>(hero);
            OnAttackTime();
            currentTarget = realTarget;
        });
}

void EnemyAttackImpact::_doBulletShoot(Engine::GameObject* target)
{
    if (!bulletMuzzle || buffOwner == nullptr) {
        return;
    }
    const Engine::Vector3 p = bulletMuzzle->position();
    const Engine::Vector3 d = bulletMuzzle->forward();
    const BulletExtraInfo::Ptr extra = EnemyAttackBullet::CreateShotExtra(*buffOwner);
    const Gun::ShootCheckTarget check = EnemyAttackBullet::HeroCheck();
    const Gun::ShootTarget hit = EnemyAttackBullet::HeroLongDamage();
    const Game::GameTransform snapshot(target->transform());
    EnemyAttackBullet::ForEachShot(*buffOwner, p, d, [&](Engine::Vector3 from, Engine::Vector3 dir) {
        // Read anew for each shot, so a change made by the adjuster does not carry over to the
        // next one. The extra info and the target snapshot are shared by the whole volley.
        Engine::Vector3 aim = target->transform()->position();
        if (EnemyBossSkillBullet::BulletCaculate* adjust = bulletPosCaculate.get()) {
            adjust->DoCaculate(from, dir, target->transform(), aim);
        }
        Engine::GameObject* shot = Utility::GameObjectPool::Fetch(bullet.get());
        IBullet* b = shot != nullptr ? shot->GetComponent<IBullet>() : nullptr;
        if (b != nullptr) {
            b->Shoot(transform(), from, dir, &snapshot, aim, damage(), check, hit, extra);
        }
    });
    shootEffects.Play();
}
