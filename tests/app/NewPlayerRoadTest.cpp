// What a new player sees, through the host program on a fresh save folder, with the scripts the
// play command chains: the tutorial chapter won, back to the main page, chapter 1 launched from
// its chapter page and won, the shop, the hero screen, chapter 1 lost; then the same save started
// again.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace {

class NewPlayerRoadTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(_host.home()); }

    HostProcess _host{std::filesystem::temp_directory_path() / ("qvsquad-road-" + std::to_string(::getpid()))};
};

TEST_F(NewPlayerRoadTest, TheTutorialIsWonAndChapter1IsLaunchedFromTheMainPageAndWon)
{
    const HostProcess::Result run = _host.Run(QV_HOST_BINARY, HostProcess::NewPlayerRoad());
    const std::string& log = run.log;
    ASSERT_EQ(run.code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.find("input script stopped"), std::string::npos) << "a wait never ended";

    // Each step of the road comes after the one before it.
    size_t at = 0;
    for (const char* line : {"RoomScene stage 1 config Stages/Chapter10000/Stage1", "SkillSelect picked ",
             "Room 3 active", "CommitAction Chapter_Complete 10000", "Scene MainScene loaded",
             "--- click Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay: pressed ---",
             "RoomScene stage 1 config Stages/Chapter1/Stage1",
             // Chapter 1: the card draw, the chest screen, hero 4 joining, the gate's room script and trap.
             "CardRand deals 3 cards", "GBLReward taken", "MissionRandJoin hero 4 joins", "NewHero shows hero 4",
             "SetMissionParam 3903=1", "TrapMgr hero ", "StageCtrl win at stage 2", "CommitAction Chapter_Complete 1\n", "--- click Canvas/StageWin(Clone)/BtnClose: pressed ---",
             "Scene MainScene loaded",
             // The shop: a pack from the local store, a chest for hero souls, the daily reward.
             "--- click Canvas/ViewRoot/MainRoot/MainView/TabBar/TabShop: pressed ---",
             "Store purchase quarnel.80gems.new confirmed LOCAL.1",
             "--- click Canvas/ViewRoot/PopupRoot/ShopBaoxiangResult/HeroSoul/BtnNext: pressed ---",
             "--- click Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ShopPage/Shop/ShopList/Content/DailyReward/Row0/BtnFree: pressed ---",
             // The hero screen: the chapter's piece worn (the first guide closes), upgraded, a star, the trial.
             "--- click Canvas/ViewRoot/MainRoot/MainView/TabBar/TabHero: pressed ---",
             "--- click Canvas/ViewRoot/PopupRoot/EquipDetail/Dialog/BtnEquip: pressed ---",
             "\"event\":\"CompletedTutorial\",\"parameters\":{\"ContentId\":\"Guide_EquipFirst\"",
             "--- click Canvas/ViewRoot/PopupRoot/EquipDetail/Dialog/BtnUpgrade: pressed ---",
             "--- click Canvas/ViewRoot/SecondaryRoot/HeroMain/PageStar/NodeUpgrade/BtnUpgrade: pressed ---",
             "RoomSoloScene try hero 1", "Scene SoloScene loaded", "RoomSoloScene quit", "Scene MainScene loaded",
             "--- click Canvas/ViewRoot/SecondaryRoot/HeroMain/BtnReturn: pressed ---",
             // Chapter 1 picked again on the chapter page and lost: the revive declined, the lose view closed.
             "--- click Canvas/ViewRoot/SecondaryRoot/ChapterSelect/BtnSelect: pressed ---",
             "RoomScene stage 1 config Stages/Chapter1/Stage1", "StageCtrl squad down, revive offered",
             "--- click Canvas/StageRevive(Clone)/BtnClose: pressed ---", "StageCtrl lose at stage 1 room 1",
             "--- click Canvas/StageLose(Clone)/BtnClose: pressed ---", "Scene MainScene loaded"}) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line;
    }
    // The guide's hand leads each step of the hero screen once chapter 1 has given a piece to wear.
    const std::string hand = "GuideView guide ";
    const std::string main = "Canvas/ViewRoot/MainRoot/MainView/";
    const std::string heroMain = "Canvas/ViewRoot/SecondaryRoot/HeroMain/";
    const std::string detail = "Canvas/ViewRoot/PopupRoot/EquipDetail/Dialog/";
    EXPECT_GT(log.find(hand), log.find("CommitAction Chapter_Complete 1\n")) << "a guide before its step can be done";
    at = log.find("CommitAction Chapter_Complete 1\n");
    for (const std::string& line : {hand + "1 points at " + main + "TabBar/TabHero", "--- click " + main + "TabBar/TabHero",
             hand + "1 points at " + main + "Pages/Content/HeroPage/HeroList/Scroll/Content/HeroOpendRow0/Tile0",
             "--- click " + main + "Pages/Content/HeroPage/HeroList/Scroll/Content/HeroOpendRow0/Tile0",
             hand + "1 points at " + heroMain + "BtnEquip", "--- click " + heroMain + "BtnEquip",
             hand + "1 points at " + heroMain + "PageEquip/Bag/Content/Cell0", "--- click " + heroMain + "PageEquip/Bag/Content/Cell0",
             hand + "1 points at " + detail + "BtnEquip", "--- click " + detail + "BtnEquip",
             hand + "2 points at " + heroMain + "PageEquip/Slot0", "--- click " + heroMain + "PageEquip/Slot0",
             hand + "2 points at " + detail + "BtnUpgrade", "--- click " + detail + "BtnUpgrade"}) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line;
    }

    // Hero 4's pets fight in chapter 1, from its join to the chapter's end.
    const size_t joined = log.find("MissionRandJoin hero 4 joins");
    const size_t complete = log.find("CommitAction Chapter_Complete 1\n");
    for (const char* line : {"LogicPetSpawnThrow ThrownPet(Clone) lands at ", "ThrownPet(Clone) attacks on its owner's order",
             "ThrownPet(Clone) rides along its owner's shot"}) {
        EXPECT_LT(log.find(line, joined), complete) << line;
    }
    // The squad fought its way through the tutorial: walkers fell before its win.
    const size_t tutorialWon = log.find("CommitAction Chapter_Complete 10000");
    size_t kills = 0;
    for (size_t k = log.find("EnemyAttack kill "); k < tutorialWon; k = log.find("EnemyAttack kill ", k + 1)) {
        ++kills;
    }
    EXPECT_GE(kills, 3u);

    // The tutorial's end handed the won account to the writer and then deleted its snapshot, before
    // the main page came back; nothing wrote a piece of the snapshot again before the next run.
    const size_t deleted = log.find("DelData save/chapterPauseTiny");
    ASSERT_GT(deleted, tutorialWon);
    ASSERT_LT(deleted, log.find("Scene MainScene loaded", tutorialWon));
    EXPECT_GT(log.rfind("/data/root json", deleted), tutorialWon);
    EXPECT_GT(log.find("SaveData save/chapterPause", deleted), log.find("CommitAction Chapter_Start 1\n"));

    // The folder left behind: both chapters done, the loot in the account, no snapshot.
    const Engine::Json root = HostProcess::LastSaved(log, "data/root");
    ASSERT_TRUE(root.is_object());
    const Engine::Json& opened = root["saveObj"]["funcOpend"];
    EXPECT_NE(std::find(opened.begin(), opened.end(), Engine::Json(1)), opened.end()) << opened.dump();
    EXPECT_GT(root["saveObj"]["coin"].get<int>(), 200);
    for (const char* file : {"chapterPause", "chapterPauseTiny", "chapterPauseSeedSelled"}) {
        EXPECT_FALSE(std::filesystem::exists(_host.save() / file)) << file;
    }
    // Chapter 1's forced weapon reached the account at its win.
    const size_t piece = log.find("ExtraDropMgr loot to the account: type 3 amount 101\n");
    EXPECT_LT(piece, log.find("CommitAction Chapter_Complete 1\n"));
    // The hero wears the chapter's piece at level 2 and is a star up, the chest's souls spent on it.
    const Engine::Json player = HostProcess::LastSaved(log, "data/player");
    ASSERT_TRUE(player.is_object());
    const Engine::Json& hero = player["saveObj"]["players"][0];
    EXPECT_EQ(hero["star"].get<int>(), 2) << hero.dump();
    EXPECT_EQ(player["saveObj"]["heroSouls"][0].get<int>(), 0);
    const Engine::Json bag = HostProcess::LastSaved(log, "data/equip0");
    ASSERT_TRUE(bag.is_object());
    const Engine::Json& weapon = bag["saveObj"]["equips"][0];
    EXPECT_EQ(hero["equips"][0], weapon["id"]) << hero.dump();
    EXPECT_EQ(weapon["tmplId"].get<int>(), 101);
    EXPECT_EQ(weapon["level"].get<int>(), 2);

    // Started again on that save, the main page shows no guide: the first one stays closed.
    const HostProcess::Result again =
        _host.Run(QV_HOST_BINARY, {"--seed", "1", "--calendar-start", "1767226200", "--seconds", "3", "--show-ui"});
    ASSERT_EQ(again.code, 0) << again.log.substr(again.log.size() > 4000 ? again.log.size() - 4000 : 0);
    const size_t end = again.log.find("--- UI at the end");
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(again.log.find("TabHero", end), std::string::npos) << "the main page is not up";
    EXPECT_EQ(again.log.find("GuideView", end), std::string::npos) << again.log.substr(end);
    EXPECT_EQ(again.log.find("CompletedTutorial"), std::string::npos);
}

// The play command and the tests play one road.
TEST(NewPlayerRoadScriptTest, ThePlayCommandChainsTheRoadsScriptsInOrder)
{
    std::ifstream in(TestSupport::DemoAssetsPath().parent_path() / "play.sh");
    const std::string play((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    for (const std::string& script : HostProcess::NewPlayerRoadScripts()) {
        expected += "--input assets/Input/" + script + ".json ";
    }
    std::string chained;
    for (size_t at = play.find("--input assets/Input/"); at != std::string::npos;
         at = play.find("--input assets/Input/", at + 1)) {
        chained += play.substr(at, play.find_first_of(" \\\n", at + 8) - at) + " ";
    }
    EXPECT_EQ(chained, expected);
    EXPECT_NE(play.find("--seed 1 --calendar-start 1767225600"), std::string::npos);
    EXPECT_NE(play.find("--seconds 600"), std::string::npos);
}

} // namespace
