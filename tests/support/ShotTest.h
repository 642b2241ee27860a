#pragma once
// A battle test for guns and bullets: the buff fixture's heroes and registered enemies, enemies
// on the squad's enemy layer with a body to hit, walls on the obstacle layer, templates built
// from JSON in the test, physics run step by step, and hits recorded by a callback.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/bullet/IBullet.h"
#include "hero/gun/ShootTarget.h"
#include "support/BuffTest.h"

#include <memory>
#include <string_view>
#include <vector>

class Bullet;

namespace TestSupport {

// A bullet that only writes down how it was shot, for tests of guns and actions.
class RecordingBullet : public Engine::Component, public IBullet {
    QV_COMPONENT(RecordingBullet, Engine::Component, "TestSupport.RecordingBullet")

public:
    struct Shot {
        Engine::Vector3 start;
        Engine::Vector3 direction;
        Engine::Transform* target;
        Engine::Vector3 targetPosition;
        float damage;
        BulletExtraInfo::Ptr extra;
        Gun::ShootTarget damageFunc;
    };
    static inline std::vector<Shot> shots;

    void Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection,
        const Game::GameTransform* target, const Engine::Vector3& targetPosition, float damage,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
        const BulletExtraInfo::Ptr& extra) override;
};

class ShotTest : public BuffTest {
protected:
    static constexpr int kEnemyLayer = 11;
    static constexpr int kObstacleLayer = 9;
    static constexpr int kEnemyMask = 1 << kEnemyLayer;
    static constexpr int kObstacleMask = 1 << kObstacleLayer;

    struct Hit {
        Engine::GameObject* target;
        float damage;
        int accuracy;
        int style;
    };

    void SetUp() override;
    void TearDown() override;

    // A template kept for the test.
    Engine::GameObject* Template(std::string_view json);
    // A plain bullet template: speed, obstacle layer and extra Bullet fields as JSON text.
    Engine::GameObject* BulletTemplate(float speed, std::string_view extraFields = "");
    // A registered enemy with a sphere body (radius 0.5) standing at the position.
    EnemyAttack& AddTarget(const Engine::Vector3& position, float health = 1.0e6f);
    Engine::BoxCollider* AddWall(const Engine::Vector3& center, const Engine::Vector3& size);
    // Runs whole frames of exactly one physics step each.
    static void Steps(int count);

    // Accepts what the heroes' guns accept; records every hit in `hits`.
    static Gun::ShootCheckTarget EnemyCheck();
    Gun::ShootTarget Recorder();
    // Fetches the template's instance from the pool and shoots it from the position.
    Bullet* Fire(Engine::GameObject* tmpl, const Engine::Vector3& from, const Engine::Vector3& direction,
        const BulletExtraInfo::Ptr& extra = nullptr, float damage = 10000.0f);
    // A template of RecordingBullet; its shots start empty.
    Engine::GameObject* RecordingTemplate();
    static std::vector<RecordingBullet::Shot>& Shots() { return RecordingBullet::shots; }
    // Bullets in flight, in creation order.
    static std::vector<Bullet*> Flying();

    std::vector<Hit> hits;

private:
    std::vector<std::unique_ptr<Engine::GameObject>> _templates;
};

} // namespace TestSupport
