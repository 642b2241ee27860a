/*
 * Tests three actions that do something other than shoot: raising a player event, giving the hero
 * buffs, and creating a pet. The event and pet actions ask a separate condition, here a bullet
 * action with a range of 6, whether there is a target. The tests call TryAttack and OnAttackEvent
 * directly on the action after Init has linked it to the hero, so each stage can be checked alone.
 * MP shows when an attack was counted, as an action earns 5 for it.
 */
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/attack/LogicPlayerAttackEvent.h"
#include "hero/attack/LogicPlayerAttackPet.h"
#include "hero/attack/LogicPlayerAttackSkill.h"
#include "support/ShotTest.h"

#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/roster/PlayerInfo.h"

using Engine::Vector3;
using EventType = Game::PlayerEvent::EventType;

namespace {

// Writes down what it was handed.
class RecordingSpawn : public Game::LogicPlayerAttackPet::PetSpawn {
    QV_COMPONENT(RecordingSpawn, Game::LogicPlayerAttackPet::PetSpawn, "Test.RecordingSpawn")

public:
    // The created pet and the parameter that came with it, one pair per call.
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, Engine::Object*>> spawned;
    void DoSpawn(Engine::GameObject* pet, Engine::Object* param) override { spawned.emplace_back(pet, param); }
};
QV_REGISTER_TYPE(RecordingSpawn)

class SkillEventAttackTest : public TestSupport::ShotTest {
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        hero = &AddHero(1, 1000, 1000, 10);
    }
    Game::PlayerCtrl& Ctrl() const { return *heroes[0]->GetComponent<Game::PlayerCtrl>(); }
    // A bullet action on a child of the hero: a condition only, not one of the hero's actions.
    Game::LogicPlayerAttackBullet& Condition()
    {
        Engine::GameObject* child = Engine::GameObject::Create("Condition");
        child->transform()->SetParent(heroes[0]->transform(), false);
        auto* cond = child->AddComponent<Game::LogicPlayerAttackBullet>();
        // The condition searches from its own object, which lies at the hero's position because
        // the parent is set without keeping the world place. The targets at distance 3 are thus
        // well within its range of 6.
        cond->muzzle = child->transform();
        cond->gun.shootRange = 6.0f;
        cond->gun.shootLayer = kEnemyMask;
        cond->gun.obstacleLayer = kObstacleMask;
        return *cond;
    }
    template <class A>
    A& Action()
    {
        A* act = heroes[0]->AddComponent<A>();
        // Set to 5 rather than left at its default, so the MP checks also prove that the action's
        // own setting is used.
        act->attackMp = 5;
        Ctrl().logic.attackCtrl.attackActions.emplace_back(act);
        return *act;
    }

    Game::PlayerInfo* hero = nullptr;
};

TEST_F(SkillEventAttackTest, AnEventActionRaisesItsEventWithWhatItsConditionFound)
{
    Game::LogicPlayerAttackBullet& cond = Condition();
    auto& act = Action<Game::LogicPlayerAttackEvent>();
    act.conditions = &cond;
    act.triggerEvent = EventType::EvtTp_PetAttack;
    // With no interval, TryAttack(0, ...) can fail only because of the condition.
    act.attackInterval = 0;
    Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    // The condition searches for this hero, under this action's buffs.
    EXPECT_EQ(cond.self, &Ctrl().logic);
    EXPECT_EQ(cond.actionIndex, act.actionIndex);

    std::vector<Engine::Object*> raised;
    // The listener must be in place before the first try, so that a wrongly raised event would be
    // caught as well.
    Ctrl().logic.events.AddListener(EventType::EvtTp_PetAttack, [&](Engine::Object* p) { raised.push_back(p); });
    Engine::Transform* target = nullptr;
    // No enemy has been placed yet. A failed condition raises no event and earns no MP, so the
    // action does not count as having attacked.
    EXPECT_FALSE(act.TryAttack(0, target));
    EXPECT_TRUE(log.Contains("Attack Event condition failed"));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(hero->mp, 0);

    EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(act.TryAttack(0, target));
    EXPECT_EQ(target, nullptr); // hands out no target: the hero does not turn
    ASSERT_EQ(raised.size(), 1u);
    // The event carries the transform of the enemy that the condition found.
    EXPECT_EQ(raised[0], enemy.transform());
    EXPECT_EQ(hero->mp, 5);
    EXPECT_TRUE(act.IsAttackOver());
}

TEST_F(SkillEventAttackTest, AnActionWithoutAConditionLogsAndNeverActs)
{
    auto& act = Action<Game::LogicPlayerAttackEvent>();
    act.conditions = &Ctrl(); // a component that is no condition
    act.triggerEvent = EventType::EvtTp_PetAttack;
    Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    // The message names the hero's id, the action's type and its index, here 1 for the only
    // action.
    EXPECT_TRUE(log.Contains("find player 1 LogicPlayerAttackEvent 1 conditions wrong"));
    AddTarget(Vector3(0.0f, 0.0f, 3.0f));
    Engine::Transform* target = nullptr;
    // An enemy is in range and the wait is far longer than needed, so the missing condition is the
    // only thing left to refuse the attack.
    EXPECT_FALSE(act.TryAttack(100000, target));
}

TEST_F(SkillEventAttackTest, ASkillActionBuffsTheHeroAtOnceOrOnItsAnimationEvent)
{
    // The two actions differ in isUseAnimaEvent and give different buff types, so the effect of
    // one cannot be mistaken for that of the other.
    auto& now = Action<Game::LogicPlayerAttackSkill>();
    now.attackInterval = 0;
    now.skillBuffs.push_back(Make(T::Type_Attack, 0, 2.0f));
    auto& animated = Action<Game::LogicPlayerAttackSkill>();
    animated.isUseAnimaEvent = true;
    animated.attackInterval = 0;
    animated.skillBuffs.push_back(Make(T::Type_Critical, 0, 30.0f));
    Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    Game::PlayerBuffs& buffs = *hero->buffs;

    Engine::Transform* target = nullptr;
    EXPECT_TRUE(now.TryAttack(0, target));
    EXPECT_TRUE(now.IsAttackOver());
    // The second argument is what GetBuffValue returns when there is no such buff. A 0 therefore
    // means that the buff has not been given yet.
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_Attack, 0.0f), 2.0f);
    EXPECT_EQ(hero->mp, 5);

    EXPECT_TRUE(animated.TryAttack(0, target));
    // The attack is under way but waits for its animation: no buff and no MP until "DoAttack", and
    // it stays open until "AttackEnd".
    EXPECT_FALSE(animated.IsAttackOver());
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_Critical, 0.0f), 0.0f);
    EXPECT_EQ(hero->mp, 5); // counted at the attack step
    animated.OnAttackEvent("DoAttack");
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(T::Type_Critical, 0.0f), 30.0f);
    EXPECT_EQ(hero->mp, 10);
    // "DoAttack" does the work and "AttackEnd" only closes the attack. A "DoAttack" after that
    // must give neither buff nor MP, so the total stays at 10.
    animated.OnAttackEvent("AttackEnd");
    EXPECT_TRUE(animated.IsAttackOver());
    animated.OnAttackEvent("DoAttack"); // no attack on: nothing
    EXPECT_EQ(hero->mp, 10);
}

TEST_F(SkillEventAttackTest, APetActionCreatesAPetOnItsAnimationEventWhenItsConditionFindsATarget)
{
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(heroes[0]->transform(), false);
    auto* anim = model->AddComponent<Engine::Animator>();
    anim->controller = Engine::Resources::Load<Engine::AnimatorController>("Heroes/Hero");
    Game::LogicPlayerAttackBullet& cond = Condition();
    // Takes the place of a real spawner: it only notes the pet and the target, so nothing has to
    // move or land.
    auto* spawn = heroes[0]->AddComponent<RecordingSpawn>();
    auto& act = Action<Game::LogicPlayerAttackPet>();
    act.conditions = &cond;
    act.spawn = spawn;
    act.spawnTransform = heroes[0]->transform();
    act.spawnSkillId = 3;
    act.petPrefab = Template(R"({ "name": "Thrown" })");
    act.attackInterval = 0;
    Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    // Init passes the hero on to the spawner too, just as it does to a condition.
    EXPECT_EQ(spawn->self, &Ctrl().logic);

    // The attack counts at once; without a target at "DoAttack" no pet comes.
    Engine::Transform* target = nullptr;
    EXPECT_TRUE(act.TryAttack(0, target));
    // The skill id picks the hero's animation. It is set when the attack starts and goes back to 0
    // at "AttackEnd"; otherwise the animator would keep the id of a finished attack.
    EXPECT_EQ(anim->GetInteger("SkillId"), 3);
    // Unlike the skill action, this one earns its MP at the start, even if no pet comes of it.
    EXPECT_EQ(hero->mp, 5);
    // The condition is asked here and not in TryAttack, so an attack can start without a target
    // and end without a pet.
    act.OnAttackEvent("DoAttack");
    EXPECT_TRUE(spawn->spawned.empty());
    EXPECT_FALSE(act.IsAttackOver());
    act.OnAttackEvent("AttackEnd");
    EXPECT_TRUE(act.IsAttackOver());
    EXPECT_EQ(anim->GetInteger("SkillId"), 0);

    // The same action is used again with an enemy in range, which also shows that the empty attack
    // before it was closed properly.
    EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(act.TryAttack(0, target));
    act.OnAttackEvent("DoAttack");
    ASSERT_EQ(spawn->spawned.size(), 1u);
    EXPECT_NE(spawn->spawned[0].first.get(), nullptr);
    // The pet gets the transform of the enemy found at the moment of "DoAttack".
    EXPECT_EQ(spawn->spawned[0].second, enemy.transform());
    act.OnAttackEvent("AttackEnd");
}

} // namespace
