/*
 * Sends requests through DoAdv and checks which of their two actions run, in what order and when.
 * SetUp gives the manager its tables, a video of 2 seconds and a user id; the rewardedVideo
 * setting then picks how a test's videos turn out. Ask makes both actions write their tag into one
 * shared list, so the list shows the order across requests. Seconds lets a video play out, while
 * clock->Advance ages a pending request.
 */
#include "account/MgrAdvertisement.h"
#include "account/MgrMagicPower.h"
#include "engine/Application.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/sdk/SdkService.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <string>
#include <vector>

using namespace Game;
using Engine::Application;

namespace {

class MgrAdvertisementTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        UseAssets(root);
        Application::SetSetting("sdk.ad.videoSeconds", 2.0);
        QV::QvMain::Get<QV::SdkService>().SetUserId("player");
    }

    // Asks for a video whose actions note themselves in `calls`.
    void Ask(const std::string& advId, const std::string& tag)
    {
        ads.DoAdv(
            advId, [this, tag] { calls.push_back(tag + " complete"); }, [this, tag] { calls.push_back(tag + " end"); });
    }

    // Bound while the fixture is constructed, so before SetUp writes the tables.
    MgrAdvertisement& ads = *MgrAdvertisement::getInstance();
    std::vector<std::string> calls;
};

TEST_F(MgrAdvertisementTest, ASecondRequestWhileOneIsPendingIsRefusedAndTheFirstGoesOn)
{
    Ask("Battle_GBL", "first");
    EXPECT_TRUE(calls.empty());
    // Three seconds is still inside the ten during which a pending request holds its place, so the
    // next one is refused and runs its end action at once.
    clock->Advance(3);
    Ask("Box_1", "second");
    EXPECT_EQ(calls, (std::vector<std::string>{"second end"}));

    // Just past the 2-second video, so its result has arrived.
    Seconds(2.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second end", "first complete", "first end"}));
    EXPECT_FALSE(ads.isWaiting());
    // The battle video counts in the run's log counters.
    const std::vector<int>& counts = GameLogicGlobal::getInstance()->logicLogCount;
    // The counter of a type sits at index type - 1, so a list as long as the type's number is
    // enough.
    ASSERT_GE(counts.size(), static_cast<size_t>(GameLogicGlobal::Tp_AdvGBL));
    EXPECT_EQ(counts[GameLogicGlobal::Tp_AdvGBL - 1], 1);
}

TEST_F(MgrAdvertisementTest, ARequestUnansweredForTenSecondsEndsOnceWhenANewVideoReplacesIt)
{
    // A "lost" video gives no answer: the request is still waiting after the 2.1 seconds in which
    // another would have finished.
    Application::SetSetting("sdk.ad.rewardedVideo", "lost");
    Ask("Battle_GBL", "first");
    Seconds(2.1);
    EXPECT_TRUE(ads.isWaiting());
    // Age alone does not end the first request. Its end action runs only when Box_2 starts a video
    // in its place, and its complete action does not run.
    clock->Advance(11);
    // Refused or waived requests leave the pending one alone.
    Application::SetSetting("sdk.ad.rewardedVideo", "unavailable");
    Ask("Box_1", "refused");
    EXPECT_EQ(calls, (std::vector<std::string>{"refused end"}));
    Application::SetSetting("sdk.ad.rewardedVideo", "complete");
    Ask("Box_2", "second");
    EXPECT_EQ(calls, (std::vector<std::string>{"refused end", "first end"}));
    Seconds(2.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"refused end", "first end", "second complete", "second end"}));
}

TEST_F(MgrAdvertisementTest, FailedDismissedAndUnavailableVideosRunOnlyTheEndAction)
{
    for (const char* outcome : {"fail", "dismiss", "unavailable"}) {
        calls.clear();
        Application::SetSetting("sdk.ad.rewardedVideo", outcome);
        Ask("Box_1", outcome);
        Seconds(2.1);
        EXPECT_EQ(calls, (std::vector<std::string>{std::string(outcome) + " end"})) << outcome;
        // The caller is released: the next request is not refused as pending.
        EXPECT_FALSE(ads.isWaiting()) << outcome;
    }
}

TEST_F(MgrAdvertisementTest, TheSkipPowerWaivesOnlyTheTwoBattleOffers)
{
    MgrMagicPower& powers = *MgrMagicPower::getInstance();
    powers.GetMagicPower(MgrMagicPower::Tp_ChapterAdvSkip);
    powers.ChangeMagicPower(MgrMagicPower::Tp_ChapterAdvSkip, 1);

    // A waived offer runs both actions inside the call, with no video and nothing left pending.
    Ask("Battle_CB_1", "waived");
    EXPECT_EQ(calls, (std::vector<std::string>{"waived complete", "waived end"}));
    EXPECT_FALSE(ads.isWaiting());

    calls.clear();
    Ask("Battle_GBL", "watched");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ads.isWaiting());
    // Pending: the waivable offer is refused like any other.
    Ask("Battle_CJJYYJ", "refused");
    EXPECT_EQ(calls, (std::vector<std::string>{"refused end"}));
    Seconds(2.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"refused end", "watched complete", "watched end"}));
    // Either form means nothing was counted: the list is too short to hold the entry, or the entry
    // is 0. The size test goes first to keep the index in range.
    EXPECT_TRUE(GameLogicGlobal::getInstance()->logicLogCount.size() < GameLogicGlobal::Tp_AdvCaibao ||
        GameLogicGlobal::getInstance()->logicLogCount[GameLogicGlobal::Tp_AdvCaibao - 1] == 0);
}

TEST_F(MgrAdvertisementTest, ResultsForAnIdThatIsNotPendingRunNothing)
{
    // No time passes in this test, so the results come only from the direct calls below.
    Ask("Box_1", "first");
    // A late success for another id is ignored; only the pending id finishes it.
    ads._onAdvResult("Box_2", true);
    EXPECT_TRUE(calls.empty());
    // A failure for the pending id runs its end action alone and releases it; the Box_3 result
    // then finds nothing pending.
    ads._onAdvResult("Box_1", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first end"}));
    // A failure for an id that is not pending runs nothing.
    ads._onAdvResult("Box_3", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first end"}));
}

} // namespace
