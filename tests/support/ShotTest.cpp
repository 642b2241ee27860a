/*
 * Builds the parts of a shooting test and records what comes out of it. Templates are made from
 * JSON and owned by the fixture; Fire takes an instance from the pool and shoots it with
 * EnemyCheck and Recorder, and Steps then advances the game so that hits can gather in `hits`.
 * RecordingBullet takes the place of a real bullet when only the arguments of a shot matter, and
 * keeps them in a static list shared by its instances.
 */
#include "support/ShotTest.h"

#include "engine/Serializer.h"
#include "engine/physics/SphereCollider.h"
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/bullet/Bullet.h"
#include "hero/squad/PlayerController.h"
#include "framework/runtime/GameTransform.h"

#include <string>

namespace TestSupport {

QV_REGISTER_TYPE(RecordingBullet)

void RecordingBullet::Shoot(Engine::Transform* /*self*/, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform* target, const Engine::Vector3& targetPosition,
    float damage, const Gun::ShootCheckTarget& /*checkFunc*/, const Gun::ShootTarget& damageFunc,
    const BulletExtraInfo::Ptr& extra)
{
    transform()->SetPosition(muzzlePosition);
    // The target is kept as a plain pointer, so read it only while that object lives. The damage
    // callback is stored too, which lets a test call it later.
    shots.push_back({muzzlePosition, muzzleDirection, target != nullptr ? target->realTransform.get() : nullptr,
        targetPosition, damage, extra, damageFunc});
}

Engine::GameObject* ShotTest::RecordingTemplate()
{
    RecordingBullet::shots.clear();
    return Template(R"({ "name": "Recorder", "components": [ { "type": "TestSupport.RecordingBullet" } ] })");
}

void ShotTest::SetUp()
{
    BuffTest::SetUp();
    // The list is static and outlives the fixture, so it is emptied here and again in TearDown to
    // keep one test's shots out of the next.
    RecordingBullet::shots.clear();
    PlayerController& squad = *PlayerController::getInstance();
    // These are bit masks, not layer numbers: layer 11 gives 2048 and layer 9 gives 512.
    squad.enemyLayer = kEnemyMask;
    squad.obstacleLayer = kObstacleMask;
}

void ShotTest::TearDown()
{
    RecordingBullet::shots.clear();
    _templates.clear();
    BuffTest::TearDown();
}

Engine::GameObject* ShotTest::Template(std::string_view json)
{
    Engine::GameObject* made = nullptr;
    const bool built = Engine::Serializer::BuildTemplate(Engine::ParseJson(json), [&](std::unique_ptr<Engine::GameObject> root) {
        made = root.get();
        // Moving the owner into the list does not move the object, so `made` stays valid until
        // TearDown. If the build fails, the test is marked failed and null may be returned.
        _templates.push_back(std::move(root));
    });
    EXPECT_TRUE(built) << json;
    return made;
}

Engine::GameObject* ShotTest::BulletTemplate(float speed, std::string_view extraFields)
{
    // obstacleLayer takes the mask, 512. extraFields is pasted in as further members, so it needs
    // no leading comma or closing brace.
    std::string json = R"({ "name": "TestBullet", "components": [
        { "type": "Engine.SphereCollider", "isTrigger": true, "radius": 0.1 },
        { "type": "Bullet", "speed": )" + std::to_string(speed) + R"(, "obstacleLayer": )" +
        std::to_string(kObstacleMask);
    if (!extraFields.empty()) {
        json += ", ";
        json += extraFields;
    }
    json += " } ] }";
    return Template(json);
}

EnemyAttack& ShotTest::AddTarget(const Engine::Vector3& position, float health)
{
    EnemyAttack& brain = AddEnemy(health);
    Engine::GameObject* obj = brain.gameObject();
    obj->SetLayer(kEnemyLayer);
    obj->transform()->SetPosition(position);
    obj->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Past its appear phase, so the heroes may shoot it.
    obj->AddComponent<EnemyAnimator>()->isAppear = false;
    return brain;
}

Engine::BoxCollider* ShotTest::AddWall(const Engine::Vector3& center, const Engine::Vector3& size)
{
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->SetLayer(kObstacleLayer);
    wall->transform()->SetPosition(center);
    Engine::BoxCollider* box = wall->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

void ShotTest::Steps(int count)
{
    for (int i = 0; i < count; ++i) {
        Engine::Runtime::Frame(Engine::Time::kFixedDeltaTime);
    }
}

Gun::ShootCheckTarget ShotTest::EnemyCheck() { return Game::LogicPlayerAttackBullet::EnemyCheck(); }

Gun::ShootTarget ShotTest::Recorder()
{
    // The callback holds the fixture's address and must not be called after the fixture is gone.
    return [this](Engine::GameObject* target, float damage, int accuracy, int style) {
        hits.push_back({target, damage, accuracy, style});
    };
}

Bullet* ShotTest::Fire(Engine::GameObject* tmpl, const Engine::Vector3& from, const Engine::Vector3& direction,
    const BulletExtraInfo::Ptr& extra, float damage)
{
    Engine::GameObject* go = Utility::GameObjectPool::Fetch(tmpl);
    Bullet* bullet = go != nullptr ? go->GetComponent<Bullet>() : nullptr;
    if (bullet != nullptr) {
        // No target is passed, and the aim position is the muzzle itself, so the flight is set by
        // `direction`.
        bullet->Shoot(nullptr, from, direction, nullptr, from, damage, EnemyCheck(), Recorder(), extra);
    }
    return bullet;
}

std::vector<Bullet*> ShotTest::Flying()
{
    std::vector<Bullet*> out;
    for (Bullet* b : Engine::FindObjectsOfType<Bullet>()) {
        // Filters out Bullet components that exist but are not in flight.
        if (b->isFlying()) {
            out.push_back(b);
        }
    }
    return out;
}

} // namespace TestSupport
