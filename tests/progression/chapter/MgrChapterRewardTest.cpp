/*
 * Checks a ladder of chapter rewards whose rungs are taken one after another. A rung is found by
 * its position in the table, progress comes from the chapter manager, and the saved record keeps
 * the last rung taken, from which the current one is derived. A current rung of 0 means the ladder
 * is finished.
 */
#include "account/MgrData.h"
#include "progression/MgrChapter.h"
#include "progression/chapter/MgrChapterReward.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

using namespace Game;

namespace {

class MgrChapterRewardTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // The file's ids are replaced by positions: 10, 20, 30 read as 1, 2, 3.
        TestSupport::WriteAsset(root, "Config/ChapterReward.json", R"({"tmpls":[
            {"id":10,"chapterId":1,"stageId":2,"rewardCoin":100,"advRatio":3,"advId":"CR_1"},
            {"id":20,"chapterId":2,"stageId":0,"rewardDiamond":5},
            {"id":30,"chapterId":10000,"stageId":1,"rewardCoin":1}]})");
        UseAssets(root);
    }
    std::filesystem::path root;
    MgrChapterReward& rewards = *MgrChapterReward::getInstance();
    MgrChapter& chapters = *MgrChapter::getInstance();
};

TEST_F(MgrChapterRewardTest, RungsAreTakenInOrderOncePerRung)
{
    ASSERT_NE(rewards.GetRewardTemplate(3), nullptr);
    EXPECT_EQ(rewards.GetRewardTemplate(1)->id, 1);
    // The row with id 30 in the file answers to 3, and lookups just outside 1 to 3 give null.
    EXPECT_EQ(rewards.GetRewardTemplate(3)->id, 3);
    EXPECT_EQ(rewards.GetRewardTemplate(0), nullptr);
    EXPECT_EQ(rewards.GetRewardTemplate(4), nullptr);

    EXPECT_EQ(rewards.GetCurrentRewardTmplId(), 1);
    const MgrChapterReward::RewardTemplate& first = *rewards.GetRewardTemplate(1);
    EXPECT_FALSE(rewards.IsRewardTemplateMatch(first));
    chapters.SetChapterMissionComplete(1, 2);
    EXPECT_TRUE(rewards.IsRewardTemplateMatch(first));

    // Stage 0 matches once the chapter is open; the tutorial chapter never has a record.
    const MgrChapterReward::RewardTemplate& second = *rewards.GetRewardTemplate(2);
    EXPECT_FALSE(rewards.IsRewardTemplateMatch(second));
    // Finishing stage 3 completes chapter 1 and so opens chapter 2, which is enough for a rung
    // with stage 0.
    chapters.SetChapterMissionComplete(1, 3);
    EXPECT_TRUE(rewards.IsRewardTemplateMatch(second));
    chapters.SetChapterMissionComplete(MgrChapter::GuideChapterId, 2);
    EXPECT_FALSE(rewards.IsRewardTemplateMatch(*rewards.GetRewardTemplate(3)));

    // Taking moves on without testing the match: the third rung was just seen not to match and is
    // still taken, so the test rests with the caller.
    for (int expected : {2, 3, 0}) {
        EXPECT_TRUE(rewards.TakeCurrentReward());
        EXPECT_EQ(rewards.GetCurrentRewardTmplId(), expected);
    }
    EXPECT_FALSE(rewards.TakeCurrentReward());
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrChapterReward::RewardData>>(MgrChapterReward::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    // The refused take leaves the last rung taken, 3, in the record; the current rung of 0 is
    // derived from it.
    EXPECT_EQ(saved->saveObj.takenTmplId, 3);
}

TEST_F(MgrChapterRewardTest, ALadderShortenedBelowTheTakenRungsIsFinished)
{
    MgrChapterReward::RewardData taken;
    taken.takenTmplId = 5;
    // Saved before the manager first reads its record. With 5 rungs taken and 3 in the table the
    // next would be 6, which does not exist, so the current rung is 0.
    TestSupport::SaveRecord(MgrChapterReward::DataSaveTag, taken);
    EXPECT_EQ(rewards.GetCurrentRewardTmplId(), 0);
    EXPECT_FALSE(rewards.TakeCurrentReward());
}

} // namespace
