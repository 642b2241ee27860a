/*
 * Checks a pet's life beside its owner: health, birth window, damage, death, formation and
 * running. The fixture builds one pet template, and each test adds heroes and then either makes a
 * pet by hand or lets PetFollow make its followers when the hero initializes. Buffs that shape a
 * pet's birth must be on the owner before that step, because starting health and follower count
 * are read right after it. Game time is then moved on, and results are read from the pet's info,
 * its PetRun and the squad's activePets list.
 */
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetCtrl.h"
#include "hero/pet/PetFollow.h"
#include "hero/pet/PetRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/BulletTest.h"

#include <algorithm>
#include <utility>
#include <vector>

using Engine::Vector3;

namespace {

class PetTest : public TestSupport::BulletTest {
protected:
    void SetUp() override
    {
        BulletTest::SetUp();
        // The 2000 ms here is the base of the birth window; the waits in the first two tests are
        // worked out from it.
        _pet = Template({{"name", "Pet"},
            {"components", {{{"type", "Game.PetCtrl"}, {"logic", {{"info", {{"bornDamageResistTime", 2000}}}}}},
                               {{"type", "Game.PetRun"}}}},
            {"children", {{{"name", "Model"}, {"components", {{{"type", "Engine.Animator"}}}}}}}});
    }
    Game::PlayerCtrl& Ctrl(int index) const { return *heroes[static_cast<size_t>(index)]->GetComponent<Game::PlayerCtrl>(); }
    // Initialize ties the new object to the hero's logic and gets it listed in activePets. The
    // hero must have been added first, since the index goes straight into heroes.
    Game::PetCtrl* NewPet(int ownerIndex)
    {
        auto* pet = Engine::Instantiate(_pet, Vector3(0.0f), Engine::Math::Identity())->GetComponent<Game::PetCtrl>();
        pet->Initialize(&Ctrl(ownerIndex).logic);
        return pet;
    }
    static Game::PetFollow::PetStayPosition Set(std::vector<Vector3> positions)
    {
        Game::PetFollow::PetStayPosition set;
        set.positions = std::move(positions);
        return set;
    }
    // The list holds pointers to pet logic, so the search compares the address of the logic inside
    // the component.
    static bool Listed(const Game::PetCtrl* pet)
    {
        const auto& pets = PlayerController::getInstance()->activePets;
        return std::find(pets.begin(), pets.end(), &pet->logic) != pets.end();
    }

    Engine::GameObject* _pet = nullptr;
};

TEST_F(PetTest, APetTakesItsHealthFromItsOwnerAndDecaysAfterItsBirthWindow)
{
    AddHero(1, 4000, 4000);
    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_HpMax, 0, 500.0f)));
    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_BornDmgResistTime, 0, 1000.0f)));
    // Read with no frame between it and the birth, so offsets from t0 are the pet's age.
    const int t0 = Now();
    Game::PetCtrl* pet = NewPet(0);
    const Game::PetData& info = pet->logic.info;
    EXPECT_EQ(info.maxHp, 4000);
    EXPECT_EQ(info.autoDestroyHp, 2); // 4000 x 10 / 20000 per step
    EXPECT_EQ(info.hp, 6000);         // the pet health buff: +500 per mille
    EXPECT_TRUE(Listed(pet));
    EXPECT_TRUE(PlayerController::IsPlayerCanAttack(pet->gameObject()));

    // 176 frames of 17 ms make 2992 ms, the last frame before 3000.
    AdvanceTo(t0 + 17 * 176); // still inside the 2000 + 1000 ms window: decay and hits do nothing
    PlayerController::OnPlayerDamage(pet->gameObject(), 100.0f, 0, 0);
    EXPECT_EQ(info.hp, 6000);
    // Frame 177, at 3009 ms, is the first past the window, so 186 is the tenth: 10 x 2 takes 6000
    // to 5980.
    AdvanceTo(t0 + 17 * 186); // ten logic frames past it, one step each
    EXPECT_EQ(info.hp, 5980);
}

TEST_F(PetTest, APetDodgesOnlyANegativeAccuracyAndDiesWithItsOwner)
{
    AddHero(1, 1000, 1000);
    Game::PetCtrl* pet = NewPet(0);
    Game::PetData& info = pet->logic.info;
    AdvanceTo(Now() + 2000);
    // Far more than the 400 hits below can take, so the pet cannot die while they are counted.
    info.hp = 1000000;
    PlayerController::OnPlayerDamage(pet->gameObject(), 10.9f, 0, 0);
    EXPECT_EQ(info.hp, 1000000 - 10);
    // Damage loses its fraction: 10.9 took 10 above, and halved to 5.45 it takes 5, which makes
    // 15.
    HeroOwner(0).CreateBuff(Keep(Make(T::Type_DamageReduce, 0, 0.5f)));
    PlayerController::OnPlayerDamage(pet->gameObject(), 10.9f, 0, 0);
    EXPECT_EQ(info.hp, 1000000 - 15);

    // Unchanged health counts as a dodge. The expected number is 100 of 400, and the bounds leave
    // 30 either way for chance.
    int dodged = 0;
    for (int i = 0; i < 400; ++i) {
        const int before = info.hp;
        PlayerController::OnPlayerDamage(pet->gameObject(), 10.0f, -2500, 0);
        dodged += info.hp == before ? 1 : 0;
    }
    EXPECT_GT(dodged, 70); // about one in four
    EXPECT_LT(dodged, 130);

    // The owner's death ends its pets (after their death clip, here the fallback).
    const Engine::Ref<Game::PetCtrl> alive(pet);
    Ctrl(0).OnDeadTime();
    AdvanceTo(Now() + 200);
    EXPECT_FALSE(Listed(pet));
    // The Ref turns false once the pet is destroyed, so this shows more than its leaving the list.
    EXPECT_FALSE(alive);
}

TEST_F(PetTest, FollowersComeInTheAmountTheBuffAllowsAndTurnRoundTheFormation)
{
    AddHero(1, 1000, 1000);
    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_Amount, 0, 2.0f)));
    auto* follow = heroes[0]->AddComponent<Game::PetFollow>();
    follow->petPrefab = _pet;
    follow->petAmount = 1;
    const Vector3 a(-1, 0, 0), b(1, 0, 0), c(0, 0, -1);
    // The set for an amount of n stands at index n - 1 and needs n points. One pet plus two from
    // the buff makes 3, so {a, b, c} is used.
    follow->stayPosition = {Set({a}), Set({a, b}), Set({a, b, c})};
    const int t0 = Now();
    Ctrl(0).Initialize();
    ASSERT_EQ(follow->pets.size(), 3u);
    const auto stay = [&](int i) { return follow->pets[static_cast<size_t>(i)]->GetComponent<Game::PetRun>()->stayPosition; };
    EXPECT_EQ(follow->pets[2]->transform()->position(), heroes[0]->transform()->position() + c);
    EXPECT_EQ(stay(0), a);
    // One turn has passed: pet 0 wraps from a to c, pet 1 goes from b to a, pet 2 from c to b.
    AdvanceTo(t0 + 5000); // each pet moves on to the point of the one before it
    EXPECT_EQ(stay(1), a);
    EXPECT_EQ(stay(2), b);
    EXPECT_EQ(stay(0), c);

    // A formation that does not fit the amount is refused, every check.
    AddHero(2, 1000, 1000);
    auto* wrong = heroes[1]->AddComponent<Game::PetFollow>();
    wrong->petPrefab = _pet;
    wrong->petAmount = 2;
    // Amount 2 picks the second set, which has 3 points, hence 3/2 in the log. The amount buff
    // sits on the other hero and does not count here.
    wrong->stayPosition = {Set({a}), Set({a, b, c})};
    Ctrl(1).Initialize();
    EXPECT_TRUE(log.Contains("wrong pet stayPosition amount 3/2"));
    EXPECT_TRUE(wrong->pets.empty());
}

TEST_F(PetTest, APetRunsToItsPointWithEasedSpeed)
{
    AddHero(1, 1000, 1000);
    Ctrl(0).Initialize();
    Game::PetCtrl* pet = NewPet(0);
    auto* run = pet->gameObject()->GetComponent<Game::PetRun>();
    // An offset from the owner, not a world point, so the distance below is measured from the
    // hero's position plus this.
    run->stayPosition = Vector3(10, 0, 0);
    Seconds(1.0);
    // Acceleration 1 per second from rest: at most 1 unit per second after a second.
    EXPECT_LE(run->currentSpeed(), 1.0f + 1e-3f);
    EXPECT_GT(run->currentSpeed(), 0.5f);
    Seconds(12.0);
    EXPECT_LT(Engine::Math::Distance(pet->transform()->position(), heroes[0]->transform()->position() + run->stayPosition),
        2.5f);
}

} // namespace
