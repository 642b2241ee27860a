/*
 * Tests the shooting pet: when it picks a target, what sets off a shot, how the owner's buffs
 * split the shot, and how the pet circles a target it cannot hit. The pets come from a JSON
 * template whose bullet is a recorder, so shots are read back through Shots() instead of being
 * flown. A shot takes two steps: the action first takes a target, by its own interval, the owner's
 * gun or an order, and the animation event DoAttack then fires. AttackEnd must follow to finish
 * the attack. Tests send these events by hand.
 */
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/LogicPetAttackBullet.h"
#include "hero/pet/LogicPetAttackBulletTarget.h"
#include "hero/pet/PetCtrl.h"
#include "hero/pet/PetRunAttack.h"
#include "hero/roster/PlayerInfo.h"
#include "support/ShotTest.h"

#include <cmath>
#include <string>

using Engine::Vector3;
using EventType = Game::PlayerEvent::EventType;

namespace {

// The fixture has a single hero, who owns the pets the tests create. Buffs given to that hero
// therefore act on the pets as well.
class PetShootTest : public TestSupport::ShotTest {
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        AddHero(1, 1000, 1000, 100);
        _recorder = RecordingTemplate();
    }
    Game::PlayerCtrl& Ctrl() const { return *heroes[0]->GetComponent<Game::PlayerCtrl>(); }
    // A shooting pet at the position; the action's settings as JSON fields.
    Game::PetCtrl* Pet(const Vector3& at, const std::string& actionFields, bool chooser = false)
    {
        // The target chooser is a component of each pet built here, but the action is linked to it
        // only when the flag is set. Otherwise the action looks for targets by itself within range
        // 6.
        const std::string json = R"({ "name": "Pet", "components": [
            { "type": "Game.PetCtrl", "attackCtrl": { "attackActions": [ { "ref": "", "component": "Game.LogicPetAttackBullet" } ] } },
            { "type": "Game.PetRunAttack", "targetComp": { "ref": "" } },
            { "type": "Game.LogicPetAttackBullet", "animator": { "ref": "Model" }, "muzzle": { "ref": "Muzzle" },
              "shootRange": 6, "shootLayer": )" + std::to_string(kEnemyMask) + R"(, "obstacleLayer": )" +
            std::to_string(kObstacleMask) + (chooser ? R"(, "customShootTarget": { "ref": "", "component": "Game.LogicPetAttackBulletTarget" })" : "") +
            ", " + actionFields + R"( },
            { "type": "Game.LogicPetAttackBulletTarget", "petAttack": { "ref": "" }, "vigilanceRadius": 8 } ],
          "children": [ { "name": "Model", "components": [ { "type": "Engine.Animator", "controller": "Heroes/Hero" } ] },
                        { "name": "Muzzle", "position": [0, 0.5, 0] } ] })";
        Engine::GameObject* tmpl = Template(json);
        // The bullet is set on the template before cloning, so the pet has it from the start.
        // Initialize comes after that and ties the pet to the owner's events and gun.
        tmpl->GetComponent<Game::LogicPetAttackBullet>()->bullet = _recorder;
        auto* pet = Engine::Instantiate(tmpl, at, Engine::Math::Identity())->GetComponent<Game::PetCtrl>();
        pet->Initialize(&Ctrl().logic);
        return pet;
    }
    static Game::LogicPetAttackBullet& Attack(Game::PetCtrl* pet) { return *pet->GetComponent<Game::LogicPetAttackBullet>(); }
    static void Event(Game::PetCtrl* pet, const char* name)
    {
        // The events go to the Model child because that is where the animator sits, and clip
        // events arrive on the animator's object.
        Utility::GameCustomEvent::GetGameCustomEvent(pet->transform()->Find("Model")->gameObject())->OnEvent(name);
    }
    // Takes the value before the parameter, the other way round from Make. The returned buff is
    // what RemoveBuff needs later.
    Skill::BuffOwner::BuffPtr Give(T type, float value, float param = 0.0f)
    {
        return HeroOwner(0).CreateBuff(Keep(Make(type, param, value)));
    }
    // The angle in degrees around the vertical axis: 0 along +z and positive towards +x, so a
    // direction of (1, 0, 1) gives 45.
    static float Yaw(const Vector3& d) { return std::atan2(d.x, d.z) * 180.0f / 3.14159265f; }

    Engine::GameObject* _recorder = nullptr;
};

TEST_F(PetShootTest, APetShootsOnItsOwnIntervalUnderTheShootSpeedBuff)
{
    // A value of 0.5 cuts the interval of 1000 ms to 500 and raises the animation's UpSpeed to 2,
    // so the clip keeps pace with the shots.
    Give(T::TypePet_ShootSpeed, 0.5f);
    AdvanceTo(1020);
    Game::PetCtrl* pet = Pet(Vector3(0, 0, 0), R"("shootInterval": 1000, "skillRatio": 500)");
    Game::LogicPetAttackBullet& act = Attack(pet);
    AdvanceTo(1054);
    EXPECT_EQ(act.shootTarget(), nullptr); // nothing in range yet

    // At distance 4 the enemy is inside the range of 6. It appears at 1054 and is taken on the
    // next 17 ms step, at 1071, from which the interval is counted below.
    EnemyAttack& enemy = AddTarget(Vector3(0, 0, 4));
    AdvanceTo(1071); // found at once after the pause
    ASSERT_NE(act.shootTarget(), nullptr);
    EXPECT_EQ(pet->attackCtrl.currentAction.get(), &act);
    auto* anim = pet->GetComponentInChildren<Engine::Animator>();
    EXPECT_TRUE(anim->GetBool("IsAttack"));
    EXPECT_FLOAT_EQ(anim->GetFloat("UpSpeed"), 2.0f);
    // Taking a target has not fired anything yet; the bullet leaves on this event.
    Event(pet, "DoAttack");
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].target, enemy.transform());
    // The pet formula: 100 + 50 %, credited to the hit handler.
    const float before = enemy.info.health;
    Shots()[0].damageFunc(enemy.gameObject(), 10000.0f, 0, 0);
    EXPECT_FLOAT_EQ(before - enemy.info.health, 150.0f);
    Event(pet, "AttackEnd");
    EXPECT_TRUE(act.IsAttackOver());
    // The clock moves in steps of 17 ms: 29 steps make 493, still short of 500, and 30 make 510,
    // the first step past it.
    AdvanceTo(1071 + 17 * 29); // 493 ms later
    EXPECT_EQ(act.shootTarget(), nullptr);
    AdvanceTo(1071 + 17 * 30); // 510: past the 500 ms interval
    EXPECT_NE(act.shootTarget(), nullptr);
}

TEST_F(PetShootTest, APetWithoutAnIntervalRidesAlongWithItsOwnersShotsAndOrders)
{
    // The owner's gun, on which the pet rides along.
    auto* gun = heroes[0]->AddComponent<Game::LogicPlayerAttackBullet>();
    Engine::GameObject* muzzle = Engine::GameObject::Create("HeroMuzzle");
    muzzle->transform()->SetParent(heroes[0]->transform(), false);
    gun->muzzle = muzzle->transform();
    gun->isUseAnimaEvent = true;
    gun->gun.shootRange = 10.0f;
    gun->gun.shootLayer = kEnemyMask;
    gun->gun.bullet = _recorder;
    // The gun has to be among the owner's actions before the pet is created, because the pet looks
    // up the attack it rides along with when it is initialized.
    Ctrl().logic.attackCtrl.attackActions.emplace_back(gun);
    Ctrl().logic.attackCtrl.Init(&Ctrl().logic);
    // Counted after Init, so that any listener the owner's own control adds is already included
    // and the pet accounts for exactly one more.
    const size_t gunListeners = gun->onAttack.Count();
    Game::PlayerEvent& events = Ctrl().logic.events;

    Game::PetCtrl* pet = Pet(Vector3(1, 0, 0), R"("shootInterval": 0)");
    Game::LogicPetAttackBullet& act = Attack(pet);
    EXPECT_EQ(act.playerAttack.get(), gun);
    // With an interval of 0 the pet has two triggers: the gun's onAttack for ride-alongs and the
    // owner's pet attack event for orders. Both must be taken off again when the pet goes.
    EXPECT_EQ(gun->onAttack.Count(), gunListeners + 1);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetAttack), 1u);

    EnemyAttack& enemy = AddTarget(Vector3(0, 0, 5));
    Engine::Transform* aimed = nullptr;
    ASSERT_TRUE(gun->TryAttack(100000, aimed));
    EXPECT_EQ(act.shootTarget(), nullptr); // no pet-attack chance: no ride-along

    // Without this buff the pet stayed idle; with the value 1000 the very next shot must bring it
    // along, so the test does not depend on luck.
    const Skill::BuffOwner::BuffPtr chance = Give(T::Type_PetAttack, 1000.0f);
    // Ends the gun's first attack, so that it can attack again although the time passed in is the
    // same.
    gun->OnAttackEvent("AttackEnd");
    ASSERT_TRUE(gun->TryAttack(100000, aimed));
    ASSERT_NE(act.shootTarget(), nullptr);
    EXPECT_EQ(act.shootTarget()->realTransform.get(), enemy.transform());
    // This flag tells the two triggers apart: false for a ride-along, true for an order.
    EXPECT_FALSE(act.isForceAttack());
    Event(pet, "AttackEnd");

    // An order through the owner's event.
    events.InvokeEvent(EventType::EvtTp_PetAttack, enemy.transform());
    ASSERT_NE(act.shootTarget(), nullptr);
    EXPECT_TRUE(act.isForceAttack());
    Event(pet, "DoAttack");
    // One shot in all: the ride-along was ended without a DoAttack, so it took a target but never
    // fired.
    EXPECT_EQ(Shots().size(), 1u);
    Event(pet, "AttackEnd");

    // A gone pet leaves nothing on its owner.
    Engine::Destroy(pet->gameObject());
    Frames(1);
    EXPECT_EQ(gun->onAttack.Count(), gunListeners);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetAttack), 0u);
    gun->OnAttackEvent("AttackEnd");
    // The gun attacks once more with the pet gone, which would call a listener left behind.
    EXPECT_TRUE(gun->TryAttack(100000, aimed));
}

TEST_F(PetShootTest, TheOwnersBuffsSplitAShotIntoAFanAndLanes)
{
    struct Case {
        const char* what;
        float fans, fanWidth, lanes, laneWidth;
        std::vector<float> yaws;       // per direction
        std::vector<float> sideStarts; // x of each lane's start, for the first direction
    };
    // With n angles over a width w the step is w / (n - 1): 30 / 2 = 15, hence -15, 0 and 15. A
    // count of one has no step and goes straight ahead. The second row leaves the lane starts
    // empty because its first direction is turned by -15 degrees; its lanes are checked on the
    // middle direction instead.
    const std::vector<Case> cases = {
        {"one bullet along the aim", 0, 0, 0, 0, {0}, {0}},
        {"three angles over 30 degrees, two lanes 1 apart", 3, 30, 2, 1, {-15, 0, 15}, {}},
        {"a count of one flies along the aim from the muzzle", 1, 30, 1, 1, {0}, {0}},
    };
    // Enemy and muzzle are both at x 0 and height 0.5, so the aim runs straight along +z and the
    // yaws can be compared without an offset.
    EnemyAttack& enemy = AddTarget(Vector3(0, 0.5f, 4));
    for (const Case& c : cases) {
        Shots().clear();
        std::vector<Skill::BuffOwner::BuffPtr> buffs;
        if (c.fans > 0) {
            // The count is the buff's value and the width its parameter.
            buffs.push_back(Give(T::TypePet_MultShootAngle, c.fans, c.fanWidth));
            buffs.push_back(Give(T::TypePet_MultShootDistance, c.lanes, c.laneWidth));
        }
        // The interval of 0 keeps the pet from shooting by itself, so the recorded shots all come
        // from the order below.
        Game::PetCtrl* pet = Pet(Vector3(0, 0, 0), R"("shootInterval": 0)");
        Ctrl().logic.events.InvokeEvent(EventType::EvtTp_PetAttack, enemy.transform());
        Event(pet, "DoAttack");
        const size_t lanes = c.lanes > 0 ? static_cast<size_t>(c.lanes) : 1;
        ASSERT_EQ(Shots().size(), c.yaws.size() * lanes) << c.what;
        for (size_t k = 0; k < c.yaws.size(); ++k) {
            // Shots are recorded direction by direction with the lanes inside, so direction k
            // begins at k * lanes. Three angles with two lanes give 6 shots, and the middle
            // direction is at 2 and 3.
            EXPECT_NEAR(Yaw(Shots()[k * lanes].direction), c.yaws[k], 0.01f) << c.what;
        }
        for (size_t j = 0; j < c.sideStarts.size(); ++j) {
            EXPECT_NEAR(Shots()[j].start.x, c.sideStarts[j], 1e-4f) << c.what;
        }
        if (c.lanes == 2) {
            // Lanes along the middle direction: half the width to each side.
            EXPECT_NEAR(Shots()[2].start.x, -0.5f, 1e-4f);
            EXPECT_NEAR(Shots()[3].start.x, 0.5f, 1e-4f);
        }
        // Buffs and pet have to go before the next row: leftover buffs would add to its counts,
        // and a leftover pet would answer the same order. The frame lets the destruction take
        // effect.
        for (auto& b : buffs) {
            HeroOwner(0).RemoveBuff(*b);
        }
        Engine::Destroy(pet->gameObject());
        Frames(1);
    }
}

TEST_F(PetShootTest, AShootingPetCirclesItsLockedTargetFasterWhileTheLineIsBlocked)
{
    EnemyAttack& enemy = AddTarget(Vector3(0, 0.5f, 5));
    Game::PetCtrl* pet = Pet(Vector3(0, 0, 1), R"("shootInterval": 1000)", true);
    auto* chooser = pet->GetComponent<Game::LogicPetAttackBulletTarget>();
    auto* run = pet->GetComponent<Game::PetRunAttack>();
    std::optional<Game::GameTransform> found;
    EXPECT_TRUE(chooser->IsCanShoot(found));
    Frames(1);
    // The place to stay is 1.5 from the enemy, not from where the pet stands now.
    EXPECT_NEAR(Engine::Math::Distance(run->currentStayPos(), enemy.transform()->position()), 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(run->currentRotateSpeed(), 30.0f);

    // Walled in: locked but not shot at, circled three times as fast.
    AddWall(Vector3(0, 0.5f, 4.2f), Vector3(1.8f, 2, 0.1f));
    AddWall(Vector3(0, 0.5f, 5.8f), Vector3(1.8f, 2, 0.1f));
    AddWall(Vector3(-0.8f, 0.5f, 5), Vector3(0.1f, 2, 1.8f));
    AddWall(Vector3(0.8f, 0.5f, 5), Vector3(0.1f, 2, 1.8f));
    EXPECT_FALSE(chooser->IsCanShoot(found));
    // Failing the shot check does not drop the target: the chooser still holds it, and that gives
    // the pet something to circle.
    EXPECT_EQ(chooser->lastTarget()->realTransform.get(), enemy.transform());
    Frames(1);
    EXPECT_FLOAT_EQ(run->currentRotateSpeed(), 90.0f);
}

} // namespace
