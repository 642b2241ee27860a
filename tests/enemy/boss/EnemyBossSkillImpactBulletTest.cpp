/*
 * Runs the boss's charge at the hero and checks where it ends, how much it hurts and that it stops
 * after its repeats. The hero needs a collider on the player layer to be struck, and the ground
 * must reach beyond the charge for the full distance to be planned. The test steps frames and the
 * millisecond clock together and collects each drop in the hero's health as one hit.
 */
#include "BossFixture.h"
#include "enemy/boss/EnemyBossSkillImpactBullet.h"
#include "enemy/registry/EnemyController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"

using namespace Engine;

namespace {

class EnemyBossSkillImpactBulletTest : public BossTest::BossFixture {
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        GameObject::Create("Enemies")->AddComponent<EnemyController>();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        // Layer masks: the hero is put on layer 10 below to match this bit.
        PlayerController::getInstance()->playerLayer = 1 << 10;
        PlayerController::getInstance()->obstacleLayer = 1 << 9;
    }
};

TEST_F(EnemyBossSkillImpactBulletTest, RunsRepeatAtTheTargetHittingItOncePerRunThenTheSkillEnds)
{
    GameObject* hero = Hero({0.0f, 0.0f, 4.0f});
    hero->SetLayer(10);
    hero->AddComponent<SphereCollider>()->SetRadius(0.5f);
    const Game::PlayerInfo& info = *hero->GetComponent<Game::PlayerCtrl>()->logic.info;
    EnemyBossSkillImpactBullet* skill = nullptr;
    EnemyAttackSkill* brain = MakeBoss([&](GameObject* body, EnemyAttackSkill& b) {
        skill = body->AddComponent<EnemyBossSkillImpactBullet>();
        skill->impactDistance = 8.0f;
        skill->impactDamageRadius = 1.0f;
        skill->impactSpeed = 16.0f;
        skill->impactDamage = 40.0f;
        skill->repeatAttack = 2;
        b.attackWait = 5.0f;
        b.info.hitDamage = 10.0f;
        b.attackSkills.emplace_back(skill);
    });
    const int hp = info.hp;
    Seconds(0.1);
    ASSERT_EQ(brain->usingSkill(), skill);
    // The hero stands at z 4, but the run covers the whole impactDistance of 8 and so passes
    // through it.
    EXPECT_NEAR(skill->impactTargetPosition().z, 8.0f, 1e-3f); // walkable ground all the way
    std::vector<int> hits;
    int last = hp;
    // A run takes 8 / 16 = 0.5 seconds; 120 steps of 1/60 give 2 seconds for both.
    for (int i = 0; i < 120 && brain->usingSkill() != nullptr; ++i) {
        Seconds(1.0 / 60.0);
        // 17 milliseconds is about one frame, which keeps the timer clock in step with the frames.
        AdvanceTo(Now() + 17);
        if (info.hp != last) {
            hits.push_back(last - info.hp);
            last = info.hp;
        }
    }
    EXPECT_EQ(brain->usingSkill(), nullptr);
    EXPECT_EQ(skill->attackCount(), 2);
    ASSERT_GE(hits.size(), 1u);
    EXPECT_EQ(hits[0], static_cast<int>(brain->damage() + 40.0f));
    EXPECT_LE(hits.size(), 2u); // at most once per run
}

} // namespace
