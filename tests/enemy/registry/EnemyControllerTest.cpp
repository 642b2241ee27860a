/*
 * Tests the registry that stands between hits and enemies. An enemy is announced by its root with
 * OnEnemyAppear, after which OnEnemyDamage finds its brain, applies reductions and lowers its
 * health, and a death or disappearance updates the counts. Two counts matter throughout: the
 * active one, which includes enemies announced but not yet present, and enemyAmountLeft, which
 * only goes down here. Most tests build a root with a brain on a child and then talk to the
 * registry alone. Buffs are put on after registration, since that is what gives an enemy its value
 * cells.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/attack/EnemyAttackExplode.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/move/EnemyRun.h"
#include "framework/run/GameGlobalParam.h"
#include "skill/buff/BuffTmplData.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/owner/BuffOwner.h"
#include "enemy/boss/EnemyBossSummonAppearPosition.h"
#include "enemy/effect/EnemyDeadSummon.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "hero/effect/CriticalShower.h"
#include "hero/squad/PlayerController.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down what the registry asks of the brain.
class RecordingBrain : public EnemyAttack {
    QV_COMPONENT(RecordingBrain, EnemyAttack, "Test.RecordingBrain")

public:
    // This and the critical override do not call the base, so they only record. The death override
    // does, because killer, log line and removal come from there.
    void OnEnemyHurt() override { ++hurts; }
    void OnEnemyBeCritical(int damage) override { criticals.push_back(damage); }
    void OnEnemyDead(Engine::GameObject* killer, float deadDamage) override
    {
        ++deaths;
        EnemyAttack::OnEnemyDead(killer, deadDamage);
    }

    int hurts = 0;
    int deaths = 0;
    std::vector<int> criticals;
};
QV_REGISTER_TYPE(RecordingBrain)

class EnemyControllerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Registration gives enemies the value cells of the demo buff table.
        UseAssets(TestSupport::DemoAssetsPath());
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
    }

    // An enemy root with its brain on a child, as enemy templates are built.
    RecordingBrain* Enemy(const std::string& name, float health = 100.0f)
    {
        Engine::GameObject* root = Engine::GameObject::Create(name);
        // The suffix keeps the two objects apart: the kill log names the root, so it reads Walker
        // and not WalkerBody.
        Engine::GameObject* body = Engine::GameObject::Create(name + "Body");
        body->transform()->SetParent(root->transform());
        RecordingBrain* brain = body->AddComponent<RecordingBrain>();
        brain->info.maxHealth = health;
        brain->info.health = health;
        return brain;
    }

    // The registry knows an enemy by its root, so a brain must be turned into its parent before
    // any call.
    static Engine::GameObject* RootOf(const EnemyAttack* brain) { return brain->transform()->parent()->gameObject(); }

    EnemyController* registry = nullptr;
};

TEST_F(EnemyControllerTest, HitsTakeHealthAndNeverHeal)
{
    struct Case {
        float damage;
        int style;
        float healthAfter;
        // The reported number is cut toward zero: 30.7 gives 30 and -20.5 gives -20. Style 0
        // reports none.
        std::vector<int> criticals;
    };
    const std::vector<Case> cases = {
        {30.0f, 0, 70.0f, {}},
        {30.7f, 1, 69.3f, {30}},
        {-20.5f, 1, 100.0f, {-20}}, // a negative hit changes nothing but still shows its number
    };
    // Each case takes a new enemy, so every one starts from 100 health.
    for (const Case& c : cases) {
        RecordingBrain* brain = Enemy("Walker");
        registry->OnEnemyAppear(RootOf(brain), 0);
        registry->OnEnemyDamage(RootOf(brain), c.damage, 0, c.style, nullptr);
        EXPECT_FLOAT_EQ(brain->info.health, c.healthAfter) << c.damage;
        // Holds for the negative hit too: the brain hears of it though health stays at 100.
        EXPECT_EQ(brain->hurts, 1);
        EXPECT_EQ(brain->criticals, c.criticals) << c.damage;
        EXPECT_FALSE(registry->IsEnemyDead(RootOf(brain)));
    }
}

TEST_F(EnemyControllerTest, KillingHitCountsDownReportsTheKillAndRemovesTheBody)
{
    // No spawner fills this in here, so the test sets it to match the two enemies.
    registry->enemyAmountLeft = 2;
    RecordingBrain* first = Enemy("Walker", 50.0f);
    RecordingBrain* second = Enemy("Shooter", 50.0f);
    registry->OnEnemyAppear(RootOf(first), 0);
    registry->OnEnemyAppear(RootOf(second), 0);
    // Ids are handed out in order of appearance, starting at 1.
    EXPECT_EQ(first->info.enemyId, 1);
    EXPECT_EQ(second->info.enemyId, 2);
    ASSERT_EQ(registry->enemyAmountActive(), 2);

    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    // A Ref, unlike a plain pointer, can still be asked after the root is destroyed, as the last
    // check does.
    Engine::Ref<Engine::GameObject> root(RootOf(first));
    registry->OnEnemyDamage(root.get(), 50.0f, 0, 0, hero); // exactly 0 health kills
    EXPECT_EQ(first->deaths, 1);
    EXPECT_EQ(first->killer(), hero);
    EXPECT_FLOAT_EQ(first->deadDamage(), 50.0f);
    EXPECT_TRUE(registry->IsEnemyDead(root.get()));
    EXPECT_EQ(registry->enemyAmountActive(), 1);
    EXPECT_EQ(registry->enemyAmountLeft, 1);
    EXPECT_TRUE(log.Contains("EnemyAttack kill 1 Walker by Hero"));

    // A second hit on the dead enemy is ignored.
    registry->OnEnemyDamage(root.get(), 50.0f, 0, 1, hero);
    EXPECT_EQ(first->deaths, 1);
    // The killing hit itself counted as a hurt, and the second hit added nothing.
    EXPECT_EQ(first->hurts, 1);
    EXPECT_EQ(registry->enemyAmountLeft, 1);
    Frames(2);
    EXPECT_TRUE(root); // the body stays for its death show
    // Only the dead enemy's show time matters here; the other enemy is still active and untouched.
    Seconds(first->deadShowTime + 0.1);
    EXPECT_FALSE(root);
}

TEST_F(EnemyControllerTest, AttackableAnswersFromItsRecordsAsFromTheEnemysTree)
{
    constexpr int kEnemyLayer = 11;
    // The layers that count as enemies come from the player controller, as a mask, so one must
    // exist before any question is asked.
    Engine::GameObject::Create("Squad")->AddComponent<PlayerController>()->enemyLayer = 1 << kEnemyLayer;
    const auto onEnemyLayer = [](Engine::GameObject* go) {
        go->SetLayer(kEnemyLayer);
        return go;
    };
    const auto animated = [](EnemyAttack* brain, bool appearing) {
        // isAppear true means the enemy is still making its entrance and cannot be attacked yet.
        brain->gameObject()->AddComponent<EnemyAnimator>()->isAppear = appearing;
        return brain;
    };
    EnemyAttack* spawned = animated(Enemy("Spawned"), false);
    EnemyAttack* appearing = animated(Enemy("Appearing"), true);
    EnemyAttack* dead = animated(Enemy("Dead", 10.0f), false);
    EnemyAttack* lostAnimator = animated(Enemy("LostAnimator"), false);
    Engine::GameObject* boss = Engine::GameObject::Create("Boss");
    Engine::GameObject* bossBody = Engine::GameObject::Create("BossBody");
    bossBody->transform()->SetParent(boss->transform());
    // The boss has a different kind of brain, and both questions must recognise it as well.
    bossBody->AddComponent<EnemyAttackSkill>()->info.health = 100.0f;
    bossBody->AddComponent<EnemyAnimator>()->isAppear = false;
    for (Engine::GameObject* root : {RootOf(spawned), RootOf(appearing), RootOf(dead), RootOf(lostAnimator), boss}) {
        registry->OnEnemyAppear(onEnemyLayer(root), 0);
    }
    // Registered and animated like the others, but never put on the enemy layer, so the layer
    // alone rules it out.
    Engine::GameObject* offLayer = RootOf(animated(Enemy("OffLayer"), false));
    registry->OnEnemyAppear(offLayer, 0);
    // 50 damage against 10 health, so this one is dead before the questions start.
    registry->OnEnemyDamage(RootOf(dead), 50.0f, 0, 0, nullptr);
    // A dead enemy's object taken up again, as a pool does: its new registration answers.
    EnemyAttack* revived = animated(Enemy("Revived", 10.0f), false);
    registry->OnEnemyAppear(onEnemyLayer(RootOf(revived)), 0);
    registry->OnEnemyDamage(RootOf(revived), 50.0f, 0, 0, nullptr);
    EXPECT_FALSE(registry->IsEnemyCanAttack(RootOf(revived)));
    // Health must be back above zero before the root is registered again, otherwise the new record
    // would describe a dead enemy.
    revived->info.health = 10.0f;
    registry->OnEnemyAppear(RootOf(revived), 0);
    // The animator is removed after registration, so a record that still remembers it must notice
    // that it is gone.
    Engine::Destroy(lostAnimator->gameObject()->GetComponent<EnemyAnimator>());
    Engine::GameObject* hero = onEnemyLayer(Engine::GameObject::Create("Hero"));
    // The body of a spawned enemy asked itself: its own tree has the brain and the animator.
    Engine::GameObject* body = onEnemyLayer(spawned->gameObject());

    const struct Case {
        const char* what;
        Engine::GameObject* object;
        bool attackable;
    } cases[] = {
        {"spawned", RootOf(spawned), true}, {"in its appear phase", RootOf(appearing), false},
        {"dead", RootOf(dead), false}, {"dead and taken up again", RootOf(revived), true},
        {"animator gone", RootOf(lostAnimator), false}, {"boss", boss, true},
        {"off the enemy layers", offLayer, false}, {"a child object", body, true}, {"a hero", hero, false},
        {"nothing", nullptr, false},
    };
    for (const Case& c : cases) {
        // One question searches the object's tree and the other uses the registry's records.
        // Asking both for each case keeps them from drifting apart.
        EXPECT_EQ(registry->IsEnemyCanAttackBySearch(c.object), c.attackable) << c.what;
        EXPECT_EQ(registry->IsEnemyCanAttack(c.object), c.attackable) << c.what;
    }
    // The phase and the layer are read at the question.
    appearing->gameObject()->GetComponent<EnemyAnimator>()->isAppear = false;
    RootOf(spawned)->SetLayer(0);
    EXPECT_TRUE(registry->IsEnemyCanAttack(RootOf(appearing)));
    EXPECT_FALSE(registry->IsEnemyCanAttack(RootOf(spawned)));
}

TEST_F(EnemyControllerTest, UnregisteredEnemiesAreIgnored)
{
    // OnEnemyAppear is left out on purpose: the brain exists, but the registry has no record of
    // it.
    RecordingBrain* stray = Enemy("Stray");
    registry->enemyAmountLeft = 1;
    registry->OnEnemyDamage(RootOf(stray), 500.0f, 0, 1, nullptr);
    // Without a record the disappearance must not lower enemyAmountLeft, which stays at 1 below.
    registry->OnEnemyDisappear(RootOf(stray));
    EXPECT_EQ(stray->hurts, 0);
    EXPECT_TRUE(stray->criticals.empty());
    EXPECT_FLOAT_EQ(stray->info.health, 100.0f);
    EXPECT_EQ(registry->enemyAmountLeft, 1);
    // An enemy the registry does not know counts as dead, even with full health.
    EXPECT_TRUE(registry->IsEnemyDead(RootOf(stray)));
}

TEST_F(EnemyControllerTest, DisappearanceCountsDownWithoutDeath)
{
    RecordingBrain* escaper = Enemy("Escaper");
    registry->enemyAmountLeft = 1;
    registry->OnEnemyAppear(RootOf(escaper), 0);
    // Unlike a kill, this bypasses the brain: both counts drop but OnEnemyDead is not called.
    registry->OnEnemyDisappear(RootOf(escaper));
    EXPECT_EQ(escaper->deaths, 0);
    EXPECT_EQ(registry->enemyAmountActive(), 0);
    EXPECT_EQ(registry->enemyAmountLeft, 0);
    EXPECT_TRUE(registry->IsEnemyDead(RootOf(escaper)));
}

// Enemies announced by a death keep the room's count up until they appear.
TEST_F(EnemyControllerTest, AnnouncedEnemiesCountAsActiveUntilTheyAppear)
{
    RecordingBrain* summoner = Enemy("Summoner", 10.0f);
    registry->OnEnemyAppear(RootOf(summoner), 0);
    // Announced before the death, so the count never touches zero in between: 1 + 2 = 3, and the
    // death leaves 2.
    registry->AddEnemyAmountPreActive(2);
    registry->OnEnemyDamage(RootOf(summoner), 10.0f, 0, 0, nullptr);
    EXPECT_EQ(registry->enemyAmountActive(), 2);
    registry->OnEnemyAppear(RootOf(Enemy("Summon")), 0);
    // An appearance uses up one announcement: one present plus one still expected is again 2.
    EXPECT_EQ(registry->enemyAmountActive(), 2);
    registry->OnEnemyAppear(RootOf(Enemy("Summon")), 0);
    EXPECT_EQ(registry->enemyAmountActive(), 2);
    registry->OnEnemyAppear(RootOf(Enemy("Extra")), 0);
    // Both announcements are used up, so a further enemy raises the count.
    EXPECT_EQ(registry->enemyAmountActive(), 3);
}

TEST_F(EnemyControllerTest, BudgetsCountOnceAndLimitSpawners)
{
    Engine::GameObject* object = Engine::GameObject::Create("Scene enemies");
    // Inactive until limits and spawners are in place, because activation is when the registry
    // adds them up.
    object->SetActive(false);
    EnemyController* scene = object->AddComponent<EnemyController>();
    // The first number is the amount and the second the key. The entry with key 0 is refused with
    // an error and adds nothing.
    scene->amountLimits = {{5, 7, 0}, {3, 0, 0}};
    Engine::GameObject* budgeted = Engine::GameObject::Create("Budgeted");
    budgeted->transform()->SetParent(object->transform());
    EnemySpawn* underBudget = budgeted->AddComponent<EnemySpawn>();
    // This 9 never reaches the total: a spawner with a key draws on that key's budget of 5. Only
    // the spawner without a key adds its own amount, 4.
    underBudget->enemyAmount = 9;
    underBudget->enemyAmountLimitKey = 7;
    Engine::GameObject* own = Engine::GameObject::Create("Own");
    own->transform()->SetParent(object->transform());
    own->AddComponent<EnemySpawn>()->enemyAmount = 4;
    object->SetActive(true);

    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "enemy amount limit key must bigger than zero"));
    EXPECT_EQ(scene->enemyAmountTotal, 5 + 4);
    EXPECT_EQ(scene->enemyAmountLeft, 5 + 4);
    EXPECT_EQ(scene->spawns().size(), 2u);

    // Key 0 stands for a spawner without a budget, so it is never held back.
    EXPECT_FALSE(scene->IsEnemyLimited(0));
    EXPECT_TRUE(scene->IsEnemyLimited(3)); // an unknown key
    EXPECT_FALSE(scene->IsEnemyLimited(7));
    // Six uses go past the budget of 5. The check before the loop shows the key was open until
    // then.
    for (int i = 0; i < 6; ++i) {
        scene->ConsumeEnemyLimit(7);
    }
    EXPECT_TRUE(scene->IsEnemyLimited(7));
}

TEST_F(EnemyControllerTest, ADeathSummonCountsFromTheDeathAndOneWithNowhereToAppearIsWithdrawn)
{
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // The ground spans x from -10 to 10 with its top at y = 0, so the point at x = 2 has floor
    // under it and the one at x = 100 has none.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    Engine::GameObject* minion = Engine::GameObject::Create("Minion");
    // The minion is a template and is never registered, so it stays out of the counts itself.
    minion->SetActive(false);
    Engine::GameObject* minionBody = Engine::GameObject::Create("MinionBody");
    minionBody->transform()->SetParent(minion->transform());
    minionBody->AddComponent<EnemyAttack>();

    struct Case {
        Engine::Vector3 point;
        int activeAfterDeathShow;
    };
    for (const Case& c : {Case{{2.0f, 0.0f, 0.0f}, 1}, Case{{100.0f, 0.0f, 0.0f}, 0}}) {
        Engine::GameObject* root = Engine::GameObject::Create("Summoner");
        Engine::GameObject* body = Engine::GameObject::Create("SummonerBody");
        body->transform()->SetParent(root->transform());
        body->AddComponent<EnemyAnimator>();
        auto* appear = body->AddComponent<EnemyBossSummonAppearPosition>();
        appear->posInfos.resize(1);
        appear->posInfos[0].position = c.point;
        auto* summon = body->AddComponent<EnemyDeadSummon>();
        summon->summonInfo.prefab = Engine::Ref<Engine::GameObject>(minion);
        summon->summonAppear = Engine::Ref<EnemyBossSkillSummon::EnemySummonAppear>(appear);
        EnemyAttack* brain = body->AddComponent<EnemyAttack>();
        // The brain runs its deadEffects when it dies, and this is the only link between the death
        // and the summon.
        brain->deadEffects.emplace_back(summon);
        registry->OnEnemyAppear(root, 0);
        ASSERT_EQ(registry->enemyAmountActive(), 1);

        registry->OnEnemyDamage(root, 1000.0f, 0, 0, nullptr);
        // Counted at the death, so the doors wait through the death clip.
        EXPECT_EQ(registry->enemyAmountActive(), 1);
        // Ends the death show by hand instead of waiting. The minion then either appears, and the
        // count stays at 1, or has no place, and its announcement is taken back.
        brain->OnDeadTime();
        EXPECT_EQ(registry->enemyAmountActive(), c.activeAfterDeathShow);
        // Clears the minion of the first case, so that the next one starts from zero as its first
        // count expects.
        registry->ResetEnemy();
        ASSERT_EQ(registry->enemyAmountActive(), 0);
    }
}

TEST_F(EnemyControllerTest, ACriticalHitShowsItsNumber)
{
    Engine::GameObject* number = Engine::GameObject::Create("CriticalNumber");
    auto* shower = number->AddComponent<Game::CriticalShower>();
    shower->desc = Engine::Ref<Engine::Graphic>(number->AddComponent<Engine::Text>());
    shower->handheld = false;
    RecordingBrain* target = Enemy("Target");
    Engine::GameObject* root = RootOf(target);
    // The plain brain shows criticals; the recording one only writes them down.
    EnemyAttack* brain = root->transform()->GetChild(0)->gameObject()->AddComponent<EnemyAttack>();
    // The recording brain must go before OnEnemyAppear, so that the registry finds the plain one.
    Engine::Destroy(target);
    // criticalEffect is optional and empty by default, so it has to be created before its fields
    // can be set.
    brain->criticalEffect.emplace();
    brain->criticalEffect->prefab = Engine::Ref<Engine::GameObject>(number);
    brain->criticalEffect->playTransform = Engine::Ref<Engine::Transform>(root->transform());
    registry->OnEnemyAppear(root, 0);
    registry->OnEnemyDamage(root, 37.0f, 0, 1, nullptr);
    const Engine::Text* shown = nullptr;
    // The number is shown on a copy of the prefab, which nothing here points to. The search goes
    // through the live components and skips the template's own Text.
    for (Engine::Component* c : Engine::Runtime::components()) {
        if (auto* text = dynamic_cast<Engine::Text*>(c); text != nullptr && text->gameObject() != number) {
            shown = text;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "37");
}

// A buff template that lives as long as the test program.
const Skill::BuffTmplData& ReduceBy(float value)
{
    // Buffs may refer to their template after the call. Holding pointers keeps each template at
    // its address when the vector grows.
    static std::vector<std::unique_ptr<Skill::BuffTmplData>> kept;
    auto t = std::make_unique<Skill::BuffTmplData>();
    t->buffStyle.buffType = Skill::BuffTypeDef::Type_DamageReduce;
    // The value is the share of damage that is left, not the share taken off: 0.5 turns 100 into
    // 50, and 0.0 lets nothing through.
    t->value = value;
    kept.push_back(std::move(t));
    return *kept.back();
}

TEST_F(EnemyControllerTest, ReductionThenTheGlobalEffectScaleAHitAndASuperCriticalZeroesOnlyWithItsEffect)
{
    using Effect = Skill::BuffGlobalEffectMgr::EffectType;
    // Enemies in buff group 11 take 200 thousandths more damage. The reduction comes first, so the
    // extra fifth is taken from what it leaves.
    Skill::BuffGlobalEffectMgr::getInstance()->AddEffect(Effect::Tp_BuffGroupExistEnemyDamage, 1, 11, 200);
    Engine::GameObject* flash = Engine::GameObject::Create("Flash");
    struct Case {
        // Zero means that no buff is created, which differs from ReduceBy(0.0f), a buff that stops
        // all damage.
        float reduce;  // 0: no reduction buff
        bool inGroup;  // carries buff group 11
        int style;
        bool superEffect;
        float healthAfter;
    };
    // Without reduction the group still adds its fifth: 100 + 20 = 120, which leaves 880 of 1000.
    const Case cases[] = {
        {0.5f, true, 0, false, 940.0f},  // 100 x 0.5 = 50, + 50 x 200 / 1000 = 60
        {0.5f, false, 0, false, 950.0f},
        {0.0f, true, 0, false, 880.0f},
        {0.5f, true, 2, true, 0.0f},      // super-critical with its effect: zeroed
        {0.5f, true, 2, false, 940.0f},   // without one: a plain hit
    };
    for (const Case& c : cases) {
        RecordingBrain* brain = Enemy("Walker", 1000.0f);
        if (c.superEffect) {
            brain->superCriticalEffect.emplace();
            // Style 2 zeroes health only if the brain has this effect. Otherwise the same style
            // takes the normal 60.
            brain->superCriticalEffect->prefab = flash;
        }
        registry->OnEnemyAppear(RootOf(brain), 0);
        if (c.reduce > 0.0f) {
            brain->buffOwner->CreateBuff(ReduceBy(c.reduce));
        }
        if (c.inGroup) {
            brain->buffOwner->AddBuffGroupAmount(11);
        }
        registry->OnEnemyDamage(RootOf(brain), 100.0f, 0, c.style, nullptr);
        EXPECT_FLOAT_EQ(brain->info.health, c.healthAfter) << c.reduce << " " << c.inGroup << " " << c.style;
    }
    // The manager is shared through getInstance, so an effect left in it would raise the damage in
    // later tests.
    Skill::BuffGlobalEffectMgr::getInstance()->Clear();
}

TEST_F(EnemyControllerTest, ABossTakesTheSameStepsKnockBackIncludedAndAResetKillsItThroughItsBrain)
{
    Engine::GameObject* root = Engine::GameObject::Create("Boss");
    Engine::GameObject* body = Engine::GameObject::Create("BossBody");
    // The body is switched on only after the mover, brain and info are in place, so they start up
    // together.
    body->SetActive(false);
    body->transform()->SetParent(root->transform());
    EnemyRun* run = body->AddComponent<EnemyRun>();
    EnemyAttackSkill* boss = body->AddComponent<EnemyAttackSkill>();
    // Only maxHealth is set. The 950 after the hit shows that health was filled from it.
    boss->info.maxHealth = 1000.0f;
    boss->info.isBoss = true;
    body->SetActive(true);
    registry->enemyAmountLeft = 1;
    registry->OnEnemyAppear(root, 0);
    boss->buffOwner->CreateBuff(ReduceBy(0.5f));

    GameGlobalParam& global = *GameGlobalParam::getInstance();
    // Knock-back settings are global and read during the hit, so they are set just before it.
    global.beatBack = true;
    global.beatBackSpeed = 7.0f;
    global.beatBackForce = Engine::Vector3(1.0f, 0.0f, 0.0f);
    registry->OnEnemyDamage(root, 100.0f, 0, 0, nullptr);
    // Switched off at once, because the flag is shared and would knock back whatever is hit next.
    global.beatBack = false;
    EXPECT_FLOAT_EQ(boss->info.health, 950.0f);
    // Read before any frame runs, so the knock-back has begun but not yet slowed or ended.
    EXPECT_FLOAT_EQ(run->beatBackSpeed(), 7.0f);

    // A reset ends it through its brain's death, not by taking its object away.
    const Engine::Ref<Engine::GameObject> kept(root);
    registry->ResetEnemy();
    EXPECT_TRUE(log.Contains("EnemyAttackSkill boss Boss down by none"));
    // The root is still there right after the reset, while the active count has already dropped to
    // 0.
    EXPECT_TRUE(kept);
    EXPECT_EQ(registry->enemyAmountActive(), 0);
}

TEST_F(EnemyControllerTest, AnExploderThatNoHitCanHurtStillDiesOfItsOwnBlastWithoutCredit)
{
    Engine::GameObject* root = Engine::GameObject::Create("Bomber");
    Engine::GameObject* body = Engine::GameObject::Create("BomberBody");
    body->SetActive(false);
    body->transform()->SetParent(root->transform());
    EnemyAttackExplode* bomber = body->AddComponent<EnemyAttackExplode>();
    bomber->info.maxHealth = 100.0f;
    body->SetActive(true);
    registry->enemyAmountLeft = 1;
    registry->OnEnemyAppear(root, 0);
    // A share of 0.0 means that even 500 damage against 100 health takes nothing.
    bomber->buffOwner->CreateBuff(ReduceBy(0.0f));
    registry->OnEnemyDamage(root, 500.0f, 0, 0, nullptr);
    ASSERT_FALSE(registry->IsEnemyDead(root)); // full reduction: hits do nothing

    // The blast must kill its owner by a way that skips the reduction, or the bomber would survive
    // and the room's count would never reach zero.
    bomber->OnExplode();
    EXPECT_TRUE(registry->IsEnemyDead(root));
    EXPECT_EQ(registry->enemyAmountLeft, 0);
    EXPECT_EQ(registry->enemyAmountActive(), 0);
    // Nobody gets the kill, although the enemy counts as dead and both amounts go down as usual.
    EXPECT_EQ(bomber->killer(), nullptr);
}

} // namespace
