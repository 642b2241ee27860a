// Chapter 1 played through the host from the chapter page of a save past the tutorial: walked
// through to a win by its input script, and stood still to a loss.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

std::vector<std::string> Chapter1Run(const std::string& script, const std::string& seconds)
{
    return {"--seed", "7", "--calendar-start", "1800000000", "--seconds", seconds, "--click",
        "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay@10", "--input",
        (TestSupport::DemoAssetsPath() / "Input" / script).string()};
}

size_t Count(const std::string& log, const std::string& what)
{
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

class Chapter1PlayTest : public ::testing::Test {
protected:
    void SetUp() override { _host.UseSave("PastTutorial"); }
    void TearDown() override { std::filesystem::remove_all(_host.home()); }

    HostProcess _host{std::filesystem::temp_directory_path() / ("qvsquad-chapter1-" + std::to_string(::getpid()))};
};

TEST_F(Chapter1PlayTest, TheWalkedSquadClearsBothStagesBeatsTheBossAndTheAccountGetsTheLoot)
{
    const HostProcess::Result run = _host.Run(QV_HOST_BINARY, Chapter1Run("Chapter1Win.json", "150"));
    const std::string& log = run.log;
    ASSERT_EQ(run.code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.find("input script stopped"), std::string::npos);

    // Both stages, every room in turn, the choice, the chest and the way on, the boss (whose last
    // hit may come from a hero or a pet).
    for (const char* line : {"CommitAction Chapter_Progress 1,1,3", "CommitAction Chapter_Progress 1,2,3",
             "SkillSelect picked ", "Chest DropChest(Clone) opened", "Pickup WayOn(Clone)",
             "EnemyController boss BossDemo(Clone) appears", "EnemyAttackSkill boss BossDemo(Clone) down by ",
             "StageCtrl win at stage 2", "CommitAction Chapter_Complete 1", "Scene MainScene loaded"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // Hero 4 joins once the stage's chest is taken and fights with its pets from then on.
    size_t step = 0;
    for (const char* line : {"GBLReward taken", "MissionRandJoin hero 4 joins", "NewHero shows hero 4",
             "--- click Canvas/NewHero/BtnClose: pressed ---", "LogicPetSpawnThrow ThrownPet(Clone) lands at ",
             "LogicPetAttackBullet ThrownPet(Clone) attacks on its owner's order", "LogicPlayerAttackSkill hero 4 gives itself",
             "StageCtrl win at stage 2"}) {
        step = log.find(line, step);
        ASSERT_NE(step, std::string::npos) << "missing, or out of order: " << line;
    }
    // Orders reach only the pets without a shooting interval of their own.
    EXPECT_EQ(log.find("DemoPet(Clone) attacks on its owner's order"), std::string::npos);
    EXPECT_EQ(Count(log, "Room 1 active"), 2u);
    EXPECT_EQ(log.find("fell"), std::string::npos);
    EXPECT_GE(Count(log, "EnemyAttack kill "), 20u);
    EXPECT_GE(Count(log, "Pickup Heart(Clone)"), 2u);

    // The picked coins reach the account with the chapter's bonuses; two stages give 60 experience.
    const size_t coins = Count(log, "Pickup Coin(Clone)");
    ASSERT_GE(coins, 4u);
    const std::string loot = "ExtraDropMgr loot to the account: type 1 amount ";
    const size_t at = log.find(loot);
    ASSERT_NE(at, std::string::npos);
    const int coinLoot = std::stoi(log.substr(at + loot.size()));
    EXPECT_GE(coinLoot, static_cast<int>(coins) * 5);
    EXPECT_NE(log.find("MgrChapter account experience +60"), std::string::npos);
    const Engine::Json root = HostProcess::LastSaved(log, "data/root");
    ASSERT_TRUE(root.is_object()) << log;
    EXPECT_GE(root["saveObj"]["coin"].get<int>(), 200 + coinLoot);
    EXPECT_EQ(root["saveObj"]["exp"].get<int>(), 60);
    EXPECT_EQ(root["saveObj"]["selectChapterId"].get<int>(), 2);
    const Engine::Json chapters = HostProcess::LastSaved(log, "data/chapter");
    ASSERT_TRUE(chapters.is_object());
    EXPECT_EQ(chapters["saveObj"]["chapters"][0]["missionCompleteAmount"].get<int>(), 2);
    EXPECT_FALSE(std::filesystem::exists(_host.save() / "chapterPause"));

    // The second stage's forced drop: one weapon, whatever the seed, in the first bag file.
    EXPECT_EQ(Count(log, "ExtraDropMgr loot to the account: type 3 amount 101\n"), 1u);
    const Engine::Json bag = HostProcess::LastSaved(log, "data/equip0");
    ASSERT_TRUE(bag.is_object()) << "no piece saved";
    EXPECT_EQ(bag["saveObj"]["equips"][0]["tmplId"].get<int>(), 101);
}

TEST_F(Chapter1PlayTest, TheSquadThatStandsStillFallsToTheSnipersAndTheDeclinedReviveEndsInALoss)
{
    const HostProcess::Result run = _host.Run(QV_HOST_BINARY, Chapter1Run("StandStill.json", "40"));
    const std::string& log = run.log;
    ASSERT_EQ(run.code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    const size_t fell = log.find("PlayerController player1 fell");
    const size_t offered = log.find("StageCtrl squad down, revive offered");
    const size_t declined = log.find("--- click Canvas/StageRevive(Clone)/BtnClose: pressed ---");
    const size_t lost = log.find("StageCtrl lose at stage 1 room 1");
    ASSERT_NE(fell, std::string::npos) << log;
    EXPECT_LT(fell, offered);
    EXPECT_LT(offered, declined);
    EXPECT_LT(declined, lost);
    EXPECT_NE(lost, std::string::npos);
    EXPECT_NE(log.find("--- click Canvas/StageLose(Clone)/BtnClose: pressed ---"), std::string::npos);
    // Out of the guns' reach the snipers are never hit; only the walkers that came close fall.
    EXPECT_EQ(log.find("Sniper(Clone) by"), std::string::npos);
    EXPECT_EQ(log.find("StageCtrl win"), std::string::npos);
    EXPECT_EQ(log.find("Room 2 active"), std::string::npos);

    // No stage cleared: the run gives 50 experience and no loot; the snapshot is gone.
    EXPECT_NE(log.find("CommitAction Chapter_Complete 1"), std::string::npos);
    EXPECT_NE(log.find("MgrChapter account experience +50"), std::string::npos);
    EXPECT_EQ(log.find("ExtraDropMgr loot"), std::string::npos);
    const Engine::Json root = HostProcess::LastSaved(log, "data/root");
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root["saveObj"]["coin"].get<int>(), 200);
    EXPECT_EQ(root["saveObj"]["exp"].get<int>(), 50);
    EXPECT_FALSE(std::filesystem::exists(_host.save() / "chapterPause"));
}

} // namespace
