/*
 * Puts each demo monster template in front of a hero and plays the game until the hero loses
 * health or six seconds are over. The monster is instantiated and registered, and then chooses its
 * target and attacks by itself. Frames and the game clock are advanced together, because the
 * monsters depend on both.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class DemoMonstersTest : public TestSupport::BuffTest {};

TEST_F(DemoMonstersTest, EachDemoMonsterHurtsAHeroInItsReach)
{
    const std::vector<std::string> monsters = {"Battle/Enemies/EnemyShooter", "Battle/Enemies/EnemyCharger",
        "Battle/Enemies/EnemyExploder", "Battle/Enemies/EnemyFlamer"};
    EnemyController* registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(8);
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    for (size_t i = 0; i < monsters.size(); ++i) {
        // A fresh hero per monster with far more health than a few hits should take, so the loop
        // ends on the first loss and not on a death.
        Game::PlayerInfo& hero = AddHero(static_cast<int>(i) + 1, 100000, 100000);
        GameObject* heroObj = heroes.back();
        heroObj->SetLayer(10);
        heroObj->transform()->SetPosition({0.0f, 0.0f, 1.2f});
        SphereCollider* body = heroObj->AddComponent<SphereCollider>();
        body->SetRadius(0.5f);
        body->SetCenter({0.0f, 1.0f, 0.0f}); // a body at shot height
        GameObject* monster = Instantiate(Resources::LoadTemplate(monsters[i]), Vector3(0.0f), Math::Identity());
        ASSERT_NE(monster, nullptr) << monsters[i];
        registry->OnEnemyAppear(monster, 0);
        const int hp = hero.hp;
        for (int frame = 0; frame < 60 * 6 && hero.hp == hp; ++frame) {
            Frames(1);
            // Shots leave from the attack clip's events: the demo clips raise them on their own.
            Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
            // One frame at 60 a second is about 16.7 ms, rounded up to 17, which keeps the game
            // clock in step with the frames.
            AdvanceTo(run.timeCount + 17);
        }
        EXPECT_LT(hero.hp, hp) << monsters[i];
        // The hero and the monster both go before the next round, so a later hit cannot come from
        // an earlier monster. The extra frame lets the removal take effect.
        Destroy(heroObj);
        registry->ResetEnemy();
        Frames(1);
    }
}

} // namespace
