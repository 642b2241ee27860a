/*
 * Shows a ring scaled to the blast when the attack begins, then on OnExplode plays the blast
 * effect, damages heroes that no obstacle shields and, unless explodeOnDead is set, kills the
 * monster. The ring is held in _ring from OnAttackBegan on; OnExplode, Update and OnDeadTime give
 * it back through _returnRing, so a blast, a stopped attack and a death all clear it. With
 * explodeOnDead no ring is shown and target search is left alone.
 */
#include "enemy/attack/EnemyAttackExplode.h"

#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/squad/PlayerController.h"

#include <limits>
#include <span>
#include <vector>

QV_REGISTER_TYPE(EnemyAttackExplode)
QV_REGISTER_METHODS(EnemyAttackExplode, OnExplode)

void EnemyAttackExplode::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    if (explodeOnDead) {
        return;
    }
    stopSearchTarget = true;
    if (ringPrefab && !_ring) {
        if (Engine::GameObject* ring = Utility::GameObjectPool::Fetch(ringPrefab.get())) {
            _ring = Engine::Ref<Engine::GameObject>(ring);
            // Fits the prefab to the blast: explodeRadius 2 over a ring of 1.2 gives 1.67 on x and
            // z, with the height left at 1. A zero original radius falls back to scale 1 instead
            // of dividing by zero.
            const float ratio = originalRingRadius > 0.0f ? explodeRadius / originalRingRadius : 1.0f;
            ring->transform()->SetPosition(rootObj()->transform()->position());
            ring->transform()->SetLocalScale(Engine::Vector3(ratio, 1.0f, ratio));
        }
    }
}

void EnemyAttackExplode::OnExplode()
{
    Engine::GameObject* root = rootObj();
    if (Engine::GameObject* blast = Utility::GameObjectPool::Fetch(explodeEffectPrefab.get())) {
        const Engine::Transform* at = checkObstacleMuzzle ? checkObstacleMuzzle.get() : root->transform();
        const float ratio = originalRadius > 0.0f ? explodeRadius / originalRadius : 1.0f;
        blast->transform()->SetPosition(at->position());
        blast->transform()->SetLocalScale(Engine::Vector3(ratio, 1.0f, ratio));
        std::vector<Engine::ParticleSystem*> particles;
        blast->GetComponentsInChildren(particles);
        for (Engine::ParticleSystem* p : particles) {
            p->Play();
        }
        const float duration = particles.empty() ? 1.0f : particles.front()->duration;
        // The blast goes back to its pool once, from here; its template must not return it too.
        const Engine::Ref<Engine::GameObject> kept(blast);
        Utility::GameUnscaledCallback::DelayCallback(blast, duration, [kept](bool) {
            if (Engine::GameObject* go = kept.get()) {
                Utility::GameObjectPool::Return(go);
            }
        });
    }
    const Engine::Vector3 at = root->transform()->position();
    // Height is fixed at 1 whatever the root's own height; the overlap and the wall test below
    // both start from this point.
    const Engine::Vector3 centre(at.x, 1.0f, at.z);
    const int found = Engine::Physics::OverlapSphereNonAlloc(centre, explodeRadius, std::span<Engine::Collider*>(_targets));
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = _targets[static_cast<size_t>(i)];
        Engine::GameObject* hero = collider != nullptr ? collider->gameObject() : nullptr;
        if (hero == nullptr || !PlayerController::IsPlayerCanAttack(hero)) {
            continue;
        }
        if (Engine::Physics::Linecast(centre, hero->transform()->position(), obstacleLayer)) {
            continue;
        }
        PlayerController::OnPlayerDamageByEnemyNear(hero, damage(), buffOwner.get());
    }
    root->transform()->SetLocalScale(Engine::Vector3(0.0f));
    _returnRing();
    // With explodeOnDead the monster is already dying when this runs, so it must not be killed
    // again.
    if (!explodeOnDead) {
        stopSearchTarget = false;
        // Its own blast kills it: drops and death as for any death, without a kill credit.
        EnemyController::OnEnemyKillSelf(root);
    }
}

void EnemyAttackExplode::Update()
{
    EnemyAttack::Update();
    _updateWaitTime -= Engine::Time::deltaTime();
    if (_updateWaitTime > 0.0f) {
        return;
    }
    // The ring check runs about every 0.3 seconds, so a ring can outlast its stopped attack by
    // that long.
    _updateWaitTime = 0.3f;
    if (_ring && GetCurrentRunStatus() == AttackStatusDef::DefStop) {
        _returnRing();
        stopSearchTarget = false;
    }
}

void EnemyAttackExplode::_returnRing()
{
    if (Engine::GameObject* ring = _ring.get()) {
        Utility::GameObjectPool::Return(ring);
    }
    // Emptying _ring makes a repeated call do nothing, so one ring cannot go back to the pool
    // twice.
    _ring = {};
}

void EnemyAttackExplode::OnDeadTime()
{
    _returnRing();
    EnemyAttack::OnDeadTime();
}
