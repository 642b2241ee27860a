/*
 * Checks the hero roster through its public calls and through the record it saves: ownership,
 * stars with their computed stats, the team of five and the souls of each hero. Several tests
 * write a save first and only then fetch the roster, because loading is what puts the record in
 * order. Changes are marked dirty and written with a frame, so a frame runs before the saved JSON
 * is read. Unlocks are also followed into the commit queue and the analytics log.
 */
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/sdk/SdkService.h"
#include "support/CommitQueue.h"
#include "support/ContentTest.h"

#include <fstream>

using Game::MgrPlayer;

namespace {

class MgrPlayerTest : public TestSupport::ContentTest {
protected:
    MgrPlayerTest() : ContentTest("account") {}

    // Reads the disk, so it shows a change only after a frame has saved it.
    static Engine::Json Saved() { return ReadSave("data/player")["saveObj"]; }
};

TEST_F(MgrPlayerTest, FreshRosterOwnsHeroOneWithItsComputedStats)
{
    MgrPlayer* roster = MgrPlayer::getInstance();
    const Game::PlayerData* hero = roster->GetPlayerData(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->star, 1);
    EXPECT_EQ(hero->maxHp, 100);
    EXPECT_EQ(hero->attack, 10);
    EXPECT_FALSE(hero->equips.has_value());
    EXPECT_EQ(roster->GetPlayerData(2), nullptr);
    EXPECT_EQ(roster->GetPlayerData(3), nullptr); // a gap in the catalogue
    EXPECT_EQ(roster->GetPlayerData(5), nullptr); // past the catalogue
    // A team has five places, and 0 stands for an empty one.
    EXPECT_EQ(roster->GetSelectHeroIds(), (std::vector<int32_t>(5, 0)));
    Frames(1);
    const Engine::Json saved = Saved();
    // One record for each place up to the highest hero id, 4, although only hero 1 is owned. Hero
    // n sits at index n - 1.
    EXPECT_EQ(saved["players"].size(), 4u);
    EXPECT_EQ(saved["players"][0]["maxHp"], 100);
    EXPECT_EQ(saved["heroSouls"], Engine::Json::parse("[0, 0, 0, 0]"));
}

TEST_F(MgrPlayerTest, LoadRebuildsSlotsTeamAndSoulsAndKeepsUnknownHeroes)
{
    // Stats in the file are stale; records stand out of order; hero 9 is not in the catalogue.
    WriteSave("data/player", R"({"saveObj": {
        "players": [{"tmplId": 4, "star": 3, "maxHp": 1, "attack": 1, "equips": [0, 7]},
                    {"tmplId": 0}, null,
                    {"tmplId": 9, "star": 5, "maxHp": 999, "attack": 99},
                    {"tmplId": 1, "star": 4, "maxHp": 1, "attack": 1}],
        "selectHeroIds": [4, 0, 1],
        "heroSouls": [5, 6, 7, 8, 9, 10]},
      "saveTick": 3, "commitTick": 0, "dataVersion": 3})");
    MgrPlayer* roster = MgrPlayer::getInstance();
    const Game::PlayerData* four = roster->GetPlayerData(4);
    ASSERT_NE(four, nullptr);
    // The file says 1. The stats are computed anew from the catalogue and the star, here 150 plus
    // 30 at star 3.
    EXPECT_EQ(four->maxHp, 150 + 30);
    EXPECT_EQ(four->attack, 15 + 3);
    EXPECT_EQ(*four->equips, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(roster->GetPlayerData(1)->maxHp, 100 + 60);
    EXPECT_EQ(roster->GetPlayerData(9), nullptr);
    // The empty place between the two heroes is closed and the list filled up to five: 4, 0, 1
    // becomes 4, 1, 0, 0, 0.
    EXPECT_EQ(roster->GetSelectHeroIds(), (std::vector<int32_t>{4, 1, 0, 0, 0}));
    EXPECT_EQ(roster->GetHeroSoul(4), 8);

    roster->AddHeroSoul(2, 3);
    Frames(1);
    const Engine::Json saved = Saved();
    // Hero 2 goes from 6 to 9. The file held six entries, and the two beyond the last hero id are
    // dropped.
    EXPECT_EQ(saved["heroSouls"], Engine::Json::parse("[5, 9, 7, 8]"));
    // Hero 9 cannot be played, but its record is saved apart with its star, so a later catalogue
    // that knows the hero can still find it.
    ASSERT_EQ(saved["unknownPlayers"].size(), 1u);
    EXPECT_EQ(saved["unknownPlayers"][0]["tmplId"], 9);
    EXPECT_EQ(saved["unknownPlayers"][0]["star"], 5);
}

TEST_F(MgrPlayerTest, TeamLongerThanFivePlacesKeepsTheFirstFive)
{
    WriteSave("data/player", R"({"saveObj": {"players": [], "selectHeroIds": [1, 2, 0, 4, 5, 6, 7]},
        "saveTick": 1, "commitTick": 0, "dataVersion": 3})");
    // Empty places go before the cut to five. Cutting first would keep 1, 2, 0, 4, 5 and lose hero
    // 6. The ids are not checked against the catalogue, which ends at 4.
    EXPECT_EQ(MgrPlayer::getInstance()->GetSelectHeroIds(), (std::vector<int32_t>{1, 2, 4, 5, 6}));
    EXPECT_NE(MgrPlayer::getInstance()->GetPlayerData(1), nullptr); // hero 1 was missing: created
}

TEST_F(MgrPlayerTest, RosterSurvivesARestartOnTheSameSaveFolder)
{
    // The roster is one instance per process, so the first run gets a child process, and the one
    // fetched after it has to load from disk.
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        MgrPlayer* roster = MgrPlayer::getInstance();
        Game::PlayerData hero = MgrPlayer::CreatePlayerData(2);
        EXPECT_EQ(hero.star, 2);
        EXPECT_EQ(hero.maxHp, 200);
        roster->OpenPlayer(hero);
        roster->AddHeroSoul(4, 12);
        roster->CostHeroSoul(4, 2);
        // The team is changed through the list the roster hands out, which the roster cannot
        // notice. That is why SetDirty follows.
        roster->GetSelectHeroIds()[0] = 2;
        roster->GetSelectHeroIds()[1] = 1;
        MgrPlayer::SetDirty();
        Frames(1);
    }));
    MgrPlayer* roster = MgrPlayer::getInstance();
    ASSERT_NE(roster->GetPlayerData(2), nullptr);
    EXPECT_EQ(roster->GetPlayerData(2)->maxHp, 200);
    EXPECT_EQ(roster->GetHeroSoul(4), 10);
    EXPECT_TRUE(roster->IsHeroSoulEnough(4, 10));
    // The check includes the exact amount: 12 - 2 = 10 souls pay for 10 and not for 11.
    EXPECT_FALSE(roster->IsHeroSoulEnough(4, 11));
    EXPECT_EQ(roster->GetSelectHeroIds(), (std::vector<int32_t>{2, 1, 0, 0, 0}));
}

TEST_F(MgrPlayerTest, OpeningAnOwnedHeroChangesNothing)
{
    MgrPlayer* roster = MgrPlayer::getInstance();
    Game::PlayerData stranger = MgrPlayer::CreatePlayerData(1);
    stranger.star = 4;
    roster->OpenPlayer(stranger);
    EXPECT_EQ(roster->GetPlayerData(1)->star, 1);

    const Game::MgrHero::HeroTemplate* two = Game::MgrHero::getInstance()->GetHeroTemplate(2);
    MgrPlayer::DoPayUnlockPlayerReward(*two);
    ASSERT_NE(roster->GetPlayerData(2), nullptr);
    // Differs from the star 2 a new hero 2 gets, so a second unlock that replaced the record would
    // show.
    roster->GetPlayerData(2)->star = 3;
    MgrPlayer::DoPayUnlockPlayerReward(*two);
    EXPECT_EQ(roster->GetPlayerData(2)->star, 3);
}

TEST_F(MgrPlayerTest, SoulsSaturate)
{
    MgrPlayer* roster = MgrPlayer::getInstance();
    roster->AddHeroSoul(1, INT32_MAX);
    roster->AddHeroSoul(1, 5);
    EXPECT_EQ(roster->GetHeroSoul(1), INT32_MAX);
    // The cost is taken without looking at the balance. 0 - INT32_MAX is INT32_MIN + 1, so 5 more
    // would pass the lower end and has to stop there, just as the sum above stops at the upper
    // one.
    roster->CostHeroSoul(2, INT32_MAX);
    roster->CostHeroSoul(2, 5);
    EXPECT_EQ(roster->GetHeroSoul(2), INT32_MIN);
}

TEST_F(MgrPlayerTest, AnUnlockLogsTheHerosStarAndIsCommittedOnce)
{
    QV::QvMain::Get<QV::SdkService>().SetUserId("player-1");
    // Keeps the commits in the queue, where they can be compared before they are sent.
    TestSupport::HoldCommits();
    const Game::MgrHero::HeroTemplate* two = Game::MgrHero::getInstance()->GetHeroTemplate(2);
    MgrPlayer::DoPayUnlockPlayerReward(*two);
    MgrPlayer::DoPayUnlockPlayerReward(*two); // owned: nothing more
    EXPECT_EQ(TestSupport::QueuedCommitActions(),
        (std::vector<Engine::Json>{Engine::Json::parse(R"({"funcName":"UnlockHero","funcParams":[2]})")}));
    std::vector<Engine::Json> stars;
    std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
    // The log holds one JSON event per line. Other events are passed over, so the count below is
    // of HeroStar alone.
    for (std::string line; std::getline(in, line);) {
        if (const Engine::Json e = Engine::ParseJson(line); e.value("event", "") == "HeroStar") {
            stars.push_back(e["parameters"]);
        }
    }
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]["ParamA"], 2);
    EXPECT_EQ(stars[0]["ParamB"], 0);
}

} // namespace
