#include "enemy/target/EnemyTarget.h"
#include "engine/Engine.h"
#include "hero/squad/PlayerController.h"
#include "support/BuffTest.h"

#include <string>
#include <vector>

namespace {

class EnemyTargetTest : public TestSupport::BuffTest {};

TEST_F(EnemyTargetTest, NearestHeroWithinTheVigilanceRadius)
{
    struct Case {
        std::string what;
        bool bornMode;
        Engine::Vector3 movedTo; // where the enemy stands when it chooses (it was placed at the origin)
        std::vector<Engine::Vector3> heroes;
        int chosen; // -1: none
    };
    const std::vector<Case> cases = {
        {"none in range", false, {0, 0, 0}, {{6, 0, 0}}, -1},
        {"exactly at the radius", false, {0, 0, 0}, {{5, 0, 0}}, 0},
        {"nearest wins", false, {0, 0, 0}, {{4, 0, 0}, {0, 0, 2}}, 1},
        {"tie keeps the first", false, {0, 0, 0}, {{3, 0, 0}, {0, 0, 3}}, 0},
        {"born mode: exactly at the radius is out", true, {0, 0, 0}, {{5, 0, 0}}, -1},
        {"born mode: next to the enemy but far from its post", true, {20, 0, 0}, {{21, 0, 0}}, -1},
        {"born mode: near the post, ranked from the enemy", true, {3, 0, 0}, {{-4, 0, 0}, {0, 0, 4}}, 1},
    };
    for (const Case& c : cases) {
        heroes.clear();
        for (size_t i = 0; i < c.heroes.size(); ++i) {
            AddHero(static_cast<int>(i) + 1, 100, 100);
            heroes.back()->transform()->SetPosition(c.heroes[i]);
        }
        Engine::GameObject* root = Engine::GameObject::Create("Enemy");
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform());
        EnemyTarget* chooser = body->AddComponent<EnemyTarget>();
        chooser->isUseBornPosition = c.bornMode;
        root->transform()->SetPosition(c.movedTo);
        chooser->CalculateTarget();
        EXPECT_EQ(chooser->target.get(), c.chosen < 0 ? nullptr : heroes[static_cast<size_t>(c.chosen)]) << c.what;
        for (Engine::GameObject* hero : heroes) {
            Engine::Destroy(hero);
        }
        PlayerController::getInstance()->activePlayers.clear();
        Engine::Destroy(root);
        Frames(1);
    }
}

} // namespace
