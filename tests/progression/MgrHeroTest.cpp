/*
 * Checks the hero catalogue, the two sort orders built on it, the stored hint flag and the hero
 * origins. Star rows are summed at load into running totals, which PlayerData calculations then
 * use. Owned heroes sort by star and quality once no open guide puts a hero on top; locked ones
 * sort by template fields alone. Tests that need their own table write it before the manager is
 * first used.
 */
#include "account/MgrPlayer.h"
#include "engine/Application.h"
#include "guide/MgrGuide.h"
#include "progression/MgrHero.h"
#include "progression/MgrHeroOrigin.h"
#include "support/ContentTest.h"

using Game::MgrHero;

namespace {

class MgrHeroTest : public TestSupport::ContentTest {
protected:
    MgrHeroTest() : ContentTest("account") {}

    // Sets just the id and star; quality is not passed in, so the comparison has to find it
    // through the id.
    static Game::PlayerData Hero(int32_t id, int32_t star)
    {
        Game::PlayerData data;
        data.tmplId = id;
        data.star = star;
        return data;
    }
};

TEST_F(MgrHeroTest, StarTablesSumTheirGainsAndHeroesLinkTheirTable)
{
    MgrHero* heroes = MgrHero::getInstance();
    // The highest id, not the number of heroes: id 3 is missing, so a loop up to this value must
    // expect null.
    EXPECT_EQ(heroes->heroIdMax(), 4);
    EXPECT_EQ(heroes->GetHeroTemplate(3), nullptr);
    const MgrHero::HeroTemplate* one = heroes->GetHeroTemplate(1);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->upgradeStarTmpl, heroes->GetHeroStarUpgradeTemplate(1));
    // Running sums of gains of 10, 20 and 30 health.
    const int32_t totals[] = {10, 30, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(one->upgradeStarTmpl->upgradeInfos[static_cast<size_t>(i)].addMaxHpTotal, totals[i]);
    }
    // Rows start at star 2, so star 1 has none. Star 3 is the second row, with 10 + 20 = 30, and
    // star 5 is past the last.
    EXPECT_EQ(one->GetStarUpgradeInfo(1), nullptr);
    EXPECT_EQ(one->GetStarUpgradeInfo(3)->addMaxHpTotal, 30);
    EXPECT_EQ(one->GetStarUpgradeInfo(4)->addAttackTotal, 6);
    EXPECT_EQ(one->GetStarUpgradeInfo(5), nullptr);
    Game::PlayerData atThree = Hero(1, 3);
    Game::MgrPlayer::CaculatePlayerData(atThree);
    // The 130 includes the 30 health gained by star 3.
    EXPECT_EQ(atThree.maxHp, 130);
    EXPECT_EQ(heroes->GetQualityColor(1), (Engine::Color{1.0f, 0.0f, 0.2f, 1.0f}));
    EXPECT_EQ(heroes->GetQualityName(2), "Q2");
}

TEST_F(MgrHeroTest, StarTotalsOfLargeRowsStopAtTheEndOfTheRange)
{
    WriteTable("Config/Hero", R"({"heroStarUpgrades": [{"id": 1, "upgradeInfos": [
        {"star": 2, "addMaxHp": 2000000000, "addAttack": -2000000000},
        {"star": 3, "addMaxHp": 2000000000, "addAttack": -2000000000}]}],
      "heros": [{"id": 1, "name": "H1", "maxHp": 100, "attack": 10, "quality": 1, "initStar": 1, "upgradeStarId": 1}]})");
    const MgrHero::HeroTemplate* one = MgrHero::getInstance()->GetHeroTemplate(1);
    ASSERT_NE(one, nullptr);
    // Two gains of 2000000000 add up to 4000000000, more than an int32_t holds. The sum stays at
    // the limit instead of wrapping to a negative number.
    EXPECT_EQ(one->GetStarUpgradeInfo(3)->addMaxHpTotal, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(one->GetStarUpgradeInfo(3)->addAttackTotal, -2147483647 - 1);
}

TEST_F(MgrHeroTest, OwnedHeroesSortByGuideTopThenStarQualityAndId)
{
    // The guide's hero-list-top entry names hero 4 while guide 3 is open.
    EXPECT_EQ(MgrHero::CompareHero(Hero(4, 1), Hero(2, 3)), -1);
    EXPECT_EQ(MgrHero::CompareHero(Hero(2, 3), Hero(4, 1)), 1);
    Game::MgrGuide::getInstance()->DoGuideClosed(3);
    // Then hero 2 until guide 32 closes.
    EXPECT_EQ(MgrHero::CompareHero(Hero(1, 5), Hero(2, 1)), 1);
    // With both guides closed no hero is forced to the top. The cases below need this, as they
    // compare heroes 4 and 2 by their own values.
    Game::MgrGuide::getInstance()->DoGuideClosed(32);
    struct Case {
        Game::PlayerData a, b;
        int expected;
    };
    const Case cases[] = {
        {Hero(4, 1), Hero(2, 3), 1},  // higher star first
        {Hero(2, 2), Hero(1, 2), -1}, // equal star: higher quality first
        {Hero(1, 2), Hero(4, 2), -1}, // equal star and quality: lower id first
        {Hero(4, 2), Hero(1, 2), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MgrHero::CompareHero(c.a, c.b), c.expected) << c.a.tmplId << " vs " << c.b.tmplId;
    }
}

// Works from the weakest key to the strongest, so each later change must overrule the ones before
// it. Quality runs lowest first here, the reverse of the order for owned heroes.
TEST_F(MgrHeroTest, LockedHeroesSortByQualityStyleSortIdAndId)
{
    MgrHero::HeroTemplate a;
    MgrHero::HeroTemplate b;
    a.id = 5;
    b.id = 6;
    a.quality = b.quality = 1;
    a.unlockStyle = b.unlockStyle = 0;
    a.sortId = 1;
    b.sortId = 2;
    EXPECT_EQ(MgrHero::CompareHero(b, a), -1); // higher sortId first
    b.sortId = 1;
    EXPECT_EQ(MgrHero::CompareHero(a, b), -1); // then lower id
    EXPECT_EQ(MgrHero::CompareHero(b, a), 1);
    b.unlockStyle = 1;
    // A sortId of 99 would put b first, but the unlock style is compared before it.
    b.sortId = 99;
    EXPECT_EQ(MgrHero::CompareHero(a, b), -1); // lower unlock style first
    a.quality = 2;
    EXPECT_EQ(MgrHero::CompareHero(b, a), -1); // lower quality first
}

TEST_F(MgrHeroTest, SuperStarHintStaysSeenAfterARestart)
{
    // The child process sets the flag and ends, so the check after it can succeed only through
    // stored data, not through a manager still in memory.
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        EXPECT_TRUE(MgrHero::getInstance()->IsNeedSuperStarHint());
        MgrHero::getInstance()->SetSuperStarHinted();
        EXPECT_FALSE(MgrHero::getInstance()->IsNeedSuperStarHint());
        // Lets a frame pass so that the flag is saved before the child ends.
        Frames(1);
    }));
    EXPECT_FALSE(MgrHero::getInstance()->IsNeedSuperStarHint());
}

TEST_F(MgrHeroTest, OriginsLinkTheirSourcesInListOrder)
{
    const Game::MgrHeroOrigin::HeroOriginTemplate* origin = Game::MgrHeroOrigin::getInstance()->GetHeroOriginTemplate(1);
    ASSERT_NE(origin, nullptr);
    ASSERT_EQ(origin->sourceTmpls.size(), 2u);
    // The sources keep the order of the origin's own list and are not sorted by id.
    EXPECT_EQ(origin->sourceTmpls[0]->title, "S2");
    EXPECT_EQ(origin->sourceTmpls[1]->title, "S1");
    EXPECT_EQ(Game::MgrHeroOrigin::getInstance()->GetHeroOriginTemplate(2), nullptr);
}

TEST_F(MgrHeroTest, OriginNamingAMissingSourceIsABrokenTable)
{
    WriteTable("Config/HeroOrigin", R"({"origins": [{"id": 1, "source": [3]}], "sources": []})");
    // The result does not matter; the call makes the manager read the table and find that source 3
    // is missing.
    Game::MgrHeroOrigin::getInstance()->GetHeroOriginTemplate(1);
    EXPECT_TRUE(log.Contains("source 3 not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

} // namespace
