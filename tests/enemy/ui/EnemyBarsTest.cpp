/*
 * Checks the health bars and the escape countdown by changing enemy data and reading the widgets
 * back. Two clocks are in play: the health bar over an enemy follows frames, while the escape hint
 * and the boss bar react when AdvanceTo moves the run's timer. The tests wire the widgets by hand
 * after adding the component and destroy enemies to see what the hint does without them.
 */
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/ui/BossHp.h"
#include "enemy/ui/EnemyEscapeHint.h"
#include "enemy/ui/EnemyHp.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class EnemyBarsTest : public TestSupport::EngineTest {
protected:
    // Sets the clock to an absolute time in milliseconds and runs the timer for it in the same
    // call, with no frame in between. The count and the timer are moved together so that callbacks
    // see the time they are run for.
    static void AdvanceTo(int time)
    {
        auto& run = *Game::GameLogicGlobal::getInstance();
        run.timeCount = time;
        run.timer.OnUpdate(time);
    }
};

TEST_F(EnemyBarsTest, BarShowsFromTheFirstHitTrailsDownAndHidesWhenHealed)
{
    EnemyAttack* brain = GameObject::Create("Walker")->AddComponent<EnemyAttack>();
    brain->info.maxHealth = 100.0f;
    brain->info.health = 100.0f;
    GameObject* barObj = GameObject::Create("Bar");
    Slider* slider = barObj->AddComponent<Slider>();
    CanvasGroup* group = barObj->AddComponent<CanvasGroup>();
    Slider* white = GameObject::Create("White")->AddComponent<Slider>();
    white->SetValue(1.0f);
    // Added after the slider and the canvas group, which it works on from the same object. It
    // hides the group at once, before an enemy is assigned.
    EnemyHp* bar = barObj->AddComponent<EnemyHp>();
    bar->eLogic = Ref<EnemyAttack>(brain);
    bar->whiteSlider = Ref<Slider>(white);
    bar->whiteSpeed = 2.0f;
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);

    Frames(1);
    EXPECT_EQ(group->alpha, 0.0f); // full health: still hidden

    brain->info.health = 70.0f;
    Frames(1);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(slider->maxValue, 100.0f);
    EXPECT_FLOAT_EQ(slider->value, 70.0f);
    // The trailing bar starts at the old value and closes the gap by speed x frame time.
    const float dt = 1.0f / 60.0f;
    // The gap is 1.0 - 0.7 = 0.3, and one frame closes 0.3 x 1/60 x 2 = 0.01, which leaves 0.99.
    EXPECT_NEAR(white->value, 1.0f - 0.3f * dt * 2.0f, 1e-5f);
    // Each frame leaves 29/30 of the gap. After 180 frames about 0.0007 of the initial 0.3
    // remains, just inside the tolerance.
    Seconds(3.0);
    EXPECT_NEAR(white->value, 0.7f, 1e-3f);

    brain->info.health = 100.0f;
    Frames(1);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(EnemyBarsTest, TrailJumpsUpAndAnEmptyMaximumReadsEmpty)
{
    EXPECT_FLOAT_EQ(EnemyHp::TrailToward(0.4f, 0.9f, 0.1f, 1.0f), 0.9f);
    // Downward the trail moves by gap x time x speed: 1.0 - 0.5 x 0.1 x 1.0 = 0.95. Upward, as in
    // the line before, it jumps straight to the target.
    EXPECT_FLOAT_EQ(EnemyHp::TrailToward(1.0f, 0.5f, 0.1f, 1.0f), 0.95f);
    // A maximum of 0 reads as an empty bar, where a plain division would give no usable number.
    EXPECT_FLOAT_EQ(EnemyHp::Fraction(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EnemyHp::Fraction(-5.0f, 0.0f), 0.0f);
}

TEST_F(EnemyBarsTest, EscapeHintCountsDownFromTheFirstEnemyAndGoesWhenTimeIsUp)
{
    AdvanceTo(1000);
    GameObject* hintObj = GameObject::Create("EscapeHint");
    Text* txt = GameObject::Create("Time")->AddComponent<Text>();
    // The text serves as the pattern: {0} gives way to the whole seconds left, rounded down.
    txt->text = "{0}";
    EnemyEscapeHint* hint = hintObj->AddComponent<EnemyEscapeHint>();
    hint->txtTime = Ref<Text>(txt);
    GameObject* first = GameObject::Create("Runner1");
    GameObject* second = GameObject::Create("Runner2");

    hint->AddHint(first, 3600);
    hint->AddHint(second, 9000); // a later enemy keeps the first one's time
    EXPECT_EQ(hint->escapeTime(), 3600);
    AdvanceTo(1000);
    EXPECT_EQ(txt->text, "2"); // 2,600 ms ahead
    AdvanceTo(2500);
    EXPECT_EQ(txt->text, "1");

    Destroy(first);
    AdvanceTo(3000);
    // Losing the first enemy neither ends the hint nor changes its time; the second keeps it up
    // until 3600.
    EXPECT_EQ(hint->hintEnemyCount(), 1);
    Ref<GameObject> alive(hintObj);
    AdvanceTo(3500);
    EXPECT_TRUE(alive);
    AdvanceTo(4000); // the first check at or after the escape time
    EXPECT_FALSE(alive);
}

TEST_F(EnemyBarsTest, EscapeHintGoesAsSoonAsNoListedEnemyIsLeft)
{
    GameObject* hintObj = GameObject::Create("EscapeHint");
    EnemyEscapeHint* hint = hintObj->AddComponent<EnemyEscapeHint>();
    GameObject* runner = GameObject::Create("Runner");
    // The escape time is far off, so when the hint goes it is because its list is empty.
    hint->AddHint(runner, 60000);
    Ref<GameObject> alive(hintObj);
    Destroy(runner);
    AdvanceTo(Game::GameLogicGlobal::getInstance()->timeCount + 500);
    EXPECT_FALSE(alive);
    // Without a main canvas a new hint cannot be made.
    GameObject* prefab = GameObject::Create("HintTemplate");
    prefab->SetActive(false);
    prefab->AddComponent<EnemyEscapeHint>();
    EnemyEscapeHint::AddHint(prefab, GameObject::Create("Runner"), 1000);
    EXPECT_EQ(EnemyEscapeHint::getInstance(), nullptr);
}

TEST_F(EnemyBarsTest, BossBarShowsWithTheFirstBossGroupAndReadsItsHealth)
{
    UseAssets(TestSupport::DemoAssetsPath());
    EnemyController* registry = GameObject::Create("Enemies")->AddComponent<EnemyController>();
    GameObject* barObj = GameObject::Create("BossBar");
    Slider* slider = GameObject::Create("Hp")->AddComponent<Slider>();
    slider->transform()->SetParent(barObj->transform());
    BossHp* bar = barObj->AddComponent<BossHp>();
    bar->hpSlider = Ref<Slider>(slider);
    // The bar starts out visible; it is the timer check that follows which hides it for want of a
    // boss.
    Frames(1);
    AdvanceTo(Game::GameLogicGlobal::getInstance()->timeCount + 500);
    EXPECT_FALSE(barObj->activeSelf()); // no boss groups

    GameObject* boss = GameObject::Create("Boss");
    GameObject* body = GameObject::Create("BossBody");
    body->transform()->SetParent(boss->transform());
    EnemyAttackSkill* brain = body->AddComponent<EnemyAttackSkill>();
    brain->info.isBoss = true;
    brain->info.bossKeyId = 1;
    registry->OnEnemyAppear(boss, 1); // the demo boss group, "Config/BossHp/1"
    // The bar's object is inactive by now, so it is the run's timer that brings it back and not a
    // frame update.
    AdvanceTo(Game::GameLogicGlobal::getInstance()->timeCount + 500);
    EXPECT_TRUE(barObj->activeSelf());
    // Rules out a bar that was never filled, for which the next comparison would hold as 0 = 0.
    EXPECT_GT(slider->maxValue, 0.0f);
    EXPECT_FLOAT_EQ(slider->value, slider->maxValue);
    EXPECT_TRUE(bar->isShown());
}

} // namespace
