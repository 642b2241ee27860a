#pragma once
// A battle for bullets: the squad controller with enemy (11) and obstacle (9) layers, enemies and
// heroes with colliders, walls, bullet templates built from JSON in the test, and shoot callbacks
// that accept attackable enemies and record every hit before passing it to the enemy registry.
#include "engine/Json.h"
#include "engine/Math.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/gun/ShootTarget.h"
#include "support/BuffTest.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class BulletTest : public BuffTest {
protected:
    static constexpr int kEnemyLayer = 11;
    static constexpr int kObstacleLayer = 9;
    static constexpr int kGroundLayer = 8;

    struct Hit {
        Engine::Ref<Engine::GameObject> target;
        float damage;
        int accuracy;
        int style;
    };

    void SetUp() override;
    void TearDown() override;

    // A template from its JSON document, kept for the test.
    Engine::GameObject* Template(const Engine::Json& doc);
    // An instance fetched from the pool, and its component of type T.
    template <class T>
    T* Fetch(Engine::GameObject* tmpl);

    // A registered monster with a sphere collider of radius 0.5 on the enemy layer.
    Engine::GameObject* Enemy(const Engine::Vector3& pos, float health = 100000.0f);
    // A hero (template id) with a sphere collider.
    Engine::GameObject* Hero(int tmplId, const Engine::Vector3& pos);
    Engine::GameObject* Wall(const Engine::Vector3& center, const Engine::Vector3& size, int layer = kObstacleLayer);
    Engine::GameObject* Shooter(const Engine::Vector3& pos);

    // Attackable enemies.
    Gun::ShootCheckTarget Check();
    // Records the hit, then the enemy registry's damage entry.
    Gun::ShootTarget Damage();
    // Accepts anything with a collider that is not an obstacle (heroes included).
    Gun::ShootCheckTarget CheckAny();
    int HitsOn(const Engine::GameObject* target) const;

    static Engine::GameObject* FetchObject(Engine::GameObject* tmpl);
    // Physics steps of 20 ms (frames of 20 ms run exactly one each).
    void Steps(int n);

    std::vector<Hit> hits;

private:
    std::vector<std::unique_ptr<Engine::GameObject>> _templates;
};

template <class T>
T* BulletTest::Fetch(Engine::GameObject* tmpl)
{
    Engine::GameObject* obj = FetchObject(tmpl);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

} // namespace TestSupport
