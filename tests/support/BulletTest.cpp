/*
 * Sets up physical targets on top of the buff battle: enemies, heroes and walls get positions,
 * colliders and layers, and the squad's masks are matched to those layers. Tests build bullet
 * templates from JSON, fetch instances from the pool and hand them the callbacks made here. Check
 * and CheckAny decide what a bullet may hit, while Damage logs the hit and forwards it to the
 * enemy registry. HitsOn then counts from that log, which lasts until TearDown.
 */
#include "support/BulletTest.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Runtime.h"
#include "engine/Serializer.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/squad/PlayerController.h"

#include <utility>

namespace TestSupport {

void BulletTest::SetUp()
{
    BuffTest::SetUp();
    PlayerController& squad = *PlayerController::getInstance();
    // Masks hold one bit per layer: layer 11 becomes 1 << 11 = 2048 and layer 9 becomes 512. The
    // objects themselves take the plain layer number.
    squad.enemyLayer = 1 << kEnemyLayer;
    squad.obstacleLayer = 1 << kObstacleLayer;
}

void BulletTest::TearDown()
{
    // Hits refer to engine objects and the templates own theirs, so both go before the base class
    // shuts the engine down.
    hits.clear();
    _templates.clear();
    BuffTest::TearDown();
}

Engine::GameObject* BulletTest::Template(const Engine::Json& doc)
{
    Engine::GameObject* made = nullptr;
    // The builder hands over ownership of the root, which moves into the fixture's list. The
    // returned pointer therefore stays valid until TearDown, and is null if no root was delivered.
    Engine::Serializer::BuildTemplate(doc, [&](std::unique_ptr<Engine::GameObject> root) {
        made = root.get();
        _templates.push_back(std::move(root));
    });
    return made;
}

Engine::GameObject* BulletTest::FetchObject(Engine::GameObject* tmpl) { return Utility::GameObjectPool::Fetch(tmpl); }

Engine::GameObject* BulletTest::Enemy(const Engine::Vector3& pos, float health)
{
    EnemyAttack& brain = AddEnemy(health);
    Engine::GameObject* obj = brain.gameObject();
    // The layer must be the one in the squad's enemy mask, or queries using that mask pass over
    // this object.
    obj->SetLayer(kEnemyLayer);
    obj->transform()->SetPosition(pos);
    obj->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Appeared: attackable.
    obj->AddComponent<EnemyAnimator>()->isAppear = false;
    return obj;
}

Engine::GameObject* BulletTest::Hero(int tmplId, const Engine::Vector3& pos)
{
    AddHero(tmplId, 1000, 1000);
    // AddHero returns the record, not the body; the body is the one it has just appended.
    Engine::GameObject* obj = heroes.back();
    obj->transform()->SetPosition(pos);
    obj->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    return obj;
}

Engine::GameObject* BulletTest::Wall(const Engine::Vector3& center, const Engine::Vector3& size, int layer)
{
    Engine::GameObject* obj = Engine::GameObject::Create("Wall");
    obj->SetLayer(layer);
    obj->transform()->SetPosition(center);
    obj->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return obj;
}

Engine::GameObject* BulletTest::Shooter(const Engine::Vector3& pos)
{
    Engine::GameObject* obj = Engine::GameObject::Create("Shooter");
    obj->transform()->SetPosition(pos);
    return obj;
}

Gun::ShootCheckTarget BulletTest::Check()
{
    return [](Engine::GameObject* obj) {
        // The registry is looked up at each call, so a callback made before the first enemy still
        // works later. Without a registry every target is refused.
        const EnemyController* registry = EnemyController::getInstance();
        return registry != nullptr && registry->IsEnemyCanAttack(obj);
    };
}

Gun::ShootCheckTarget BulletTest::CheckAny()
{
    // The ground layer is refused too, not just obstacles, and enemies need not be registered or
    // attackable.
    return [](Engine::GameObject* obj) { return obj != nullptr && obj->layer() != kObstacleLayer && obj->layer() != kGroundLayer; };
}

Gun::ShootTarget BulletTest::Damage()
{
    return [this](Engine::GameObject* target, float damage, int accuracy, int style) {
        // Logged before the damage is dealt, so a killing hit is counted as well. The callback
        // captures the fixture and must not outlive it.
        hits.push_back(Hit{Engine::Ref<Engine::GameObject>(target), damage, accuracy, style});
        EnemyController::OnEnemyDamage(target, damage, accuracy, style, nullptr);
    };
}

int BulletTest::HitsOn(const Engine::GameObject* target) const
{
    int n = 0;
    for (const Hit& hit : hits) {
        n += hit.target.get() == target ? 1 : 0;
    }
    return n;
}

// With 0.02 s per frame, 50 steps make one simulated second.
void BulletTest::Steps(int n) { Engine::Runtime::RunFrames(n, 0.02); }

} // namespace TestSupport
