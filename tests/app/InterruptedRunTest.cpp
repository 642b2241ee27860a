// Chapter 1 stopped in the middle of its second stage (the host ends while the run is under way)
// and the host started again on the same save: the main page offers to continue; continuing
// resumes from the snapshot and plays to the end, declining ends the run without its loot.
#include "HostProcess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

constexpr const char* kAlert = "Canvas/ViewRoot/PopupRoot/StageAlert/Dialog/";

class InterruptedRunTest : public ::testing::Test {
protected:
    void SetUp() override { _host.UseSave("PastTutorial"); }
    void TearDown() override { std::filesystem::remove_all(_host.home()); }

    std::string Script(const std::string& name, const Engine::Json& events) const
    {
        const std::filesystem::path file = _host.home() / name;
        std::ofstream(file) << events.dump();
        return file.string();
    }
    HostProcess::Result Play(const std::string& seconds, const std::vector<std::string>& scripts) const
    {
        std::vector<std::string> args = {"--seed", "7", "--calendar-start", "1767225600", "--seconds", seconds};
        for (const std::string& script : scripts) {
            args.push_back("--input");
            args.push_back(script);
        }
        return _host.Run(QV_HOST_BINARY, args);
    }
    static Engine::Json Chapter1Win()
    {
        std::ifstream in(TestSupport::DemoAssetsPath() / "Input" / "Chapter1Win.json");
        return Engine::ParseJson(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    // Chapter 1 launched from the chapter page and walked by its win script until the host stops,
    // 75 seconds in: the snapshot stands in the second stage.
    std::string Interrupt() const
    {
        const HostProcess::Result run =
            Play("75", {(TestSupport::DemoAssetsPath() / "Input" / "NewPlayer.json").string(),
                           (TestSupport::DemoAssetsPath() / "Input" / "Chapter1Win.json").string()});
        EXPECT_EQ(run.code, 0);
        const size_t at = run.log.rfind("CommitAction Chapter_Progress ");
        EXPECT_NE(at, std::string::npos);
        const std::string progress = at == std::string::npos ? "" : run.log.substr(at, run.log.find('\n', at) - at);
        EXPECT_EQ(progress.rfind("CommitAction Chapter_Progress 1,2,", 0), 0u) << progress;
        EXPECT_TRUE(std::filesystem::exists(_host.save() / "chapterPause"));
        return run.log;
    }
    // Answers the offer with `button`, then plays `then`.
    Engine::Json Answer(const std::string& button, const Engine::Json& then = Engine::Json::array()) const
    {
        Engine::Json events = Engine::Json::array();
        events.push_back({{"wait", kAlert + button}, {"timeout", 600}});
        events.push_back({{"after", 10}, {"click", kAlert + button}});
        for (const Engine::Json& e : then) {
            events.push_back(e);
        }
        return events;
    }
    static bool SnapshotLeft(const std::filesystem::path& save)
    {
        for (const char* file : {"chapterPause", "chapterPauseTiny", "chapterPauseSeedSelled"}) {
            if (std::filesystem::exists(save / file)) {
                return true;
            }
        }
        return false;
    }

    HostProcess _host{std::filesystem::temp_directory_path() / ("qvsquad-resume-" + std::to_string(::getpid()))};
};

TEST_F(InterruptedRunTest, ContinuingResumesTheSecondStageAndPlaysToTheWin)
{
    const std::string first = Interrupt();
    const size_t at = first.rfind("CommitAction Chapter_Progress 1,2,");
    ASSERT_NE(at, std::string::npos);
    const std::string room(1, first[at + 34]);

    // The walk of the win script past its skill choice (which stage 1 had) takes the squad on.
    const Engine::Json win = Chapter1Win();
    Engine::Json rest = Engine::Json::array({{{"wait", "scene:ChapterBattle"}, {"timeout", 600}}});
    bool picked = false;
    // Stage 1's card draw, chest and new-hero screens are behind it too.
    const auto stageOneScreen = [](const Engine::Json& e) {
        for (const char* key : {"wait", "click"}) {
            if (e.contains(key) && e[key].is_string()) {
                const std::string path = e[key].get<std::string>();
                for (const char* screen : {"Canvas/CardRand/", "Canvas/GBLReward/", "Canvas/NewHero/"}) {
                    if (path.rfind(screen, 0) == 0) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    for (const Engine::Json& e : win) {
        if (picked && !stageOneScreen(e)) {
            rest.push_back(e);
        }
        picked = picked || (e.contains("click") && e["click"] == "Canvas/SkillSelect/Card1");
    }
    ASSERT_TRUE(picked);
    const HostProcess::Result second = Play("200", {Script("continue.json", Answer("BtnOk", rest))});
    const std::string& log = second.log;
    ASSERT_EQ(second.code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.find("input script stopped"), std::string::npos);
    const std::vector<std::string> steps = {std::string("--- click ") + kAlert + "BtnOk: pressed ---",
        "RoomScene stage 2 config Stages/Chapter1/Stage2 alternative ", ", 3 rooms, resumed at room " + room + "\n",
        "Room " + room + " active", "StageCtrl win at stage 2", "ExtraDropMgr loot to the account: type 1 amount ",
        "CommitAction Chapter_Complete 1\n", "Scene MainScene loaded"};
    size_t step = 0;
    for (const std::string& line : steps) {
        step = log.find(line, step);
        ASSERT_NE(step, std::string::npos) << "missing, or out of order: " << line;
    }
    // The same run went on: nothing started another, and stage 1 was not played again.
    EXPECT_EQ(log.find("CommitAction Chapter_Start"), std::string::npos);
    EXPECT_EQ(log.find("Stages/Chapter1/Stage1"), std::string::npos);
    EXPECT_FALSE(SnapshotLeft(_host.save()));
}

TEST_F(InterruptedRunTest, AHeroWhoJoinedInTheRoomIsKeptWhenTheRoomIsResumed)
{
    // The win script up to the close of the new-hero screen: hero 4 joined in the gate room of
    // stage 1, after the room's entry was written, and the host stops there.
    const Engine::Json win = Chapter1Win();
    Engine::Json upToJoin = Engine::Json::array();
    Engine::Json rest = Engine::Json::array({{{"wait", "scene:ChapterBattle"}, {"timeout", 600}}});
    bool joined = false;
    bool dealt = false;
    for (const Engine::Json& e : win) {
        const bool newHero = (e.contains("wait") && e["wait"] == "Canvas/NewHero/BtnClose") ||
                             (e.contains("click") && e["click"] == "Canvas/NewHero/BtnClose");
        if (!joined) {
            upToJoin.push_back(e);
        }
        // The room is played again from its entry: its card draw and chest, then the walk on.
        dealt = dealt || (e.contains("wait") && e["wait"] == "Canvas/CardRand/Draw");
        if (dealt && !newHero) {
            rest.push_back(e);
        }
        joined = joined || (e.contains("click") && e["click"] == "Canvas/NewHero/BtnClose");
    }
    ASSERT_TRUE(joined);
    const HostProcess::Result first =
        Play("50", {(TestSupport::DemoAssetsPath() / "Input" / "NewPlayer.json").string(), Script("join.json", upToJoin)});
    ASSERT_EQ(first.code, 0);
    ASSERT_NE(first.log.find("MissionRandJoin hero 4 joins"), std::string::npos);
    ASSERT_EQ(first.log.find("RoomScene stage 2"), std::string::npos);
    ASSERT_NE(first.log.find("CommitAction Chapter_Progress 1,1,3"), std::string::npos);

    const HostProcess::Result second = Play("200", {Script("continue.json", Answer("BtnOk", rest))});
    const std::string& log = second.log;
    ASSERT_EQ(second.code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.find("input script stopped"), std::string::npos);
    const size_t resumed = log.find("RoomScene stage 1 config Stages/Chapter1/Stage1 alternative 1, 3 rooms, resumed at room 3\n");
    ASSERT_NE(resumed, std::string::npos);
    // The join counts as made: nobody waits in the room again, and hero 4 walks with the squad.
    EXPECT_EQ(log.find("MissionRandJoin 3001 waits"), std::string::npos);
    EXPECT_EQ(log.find("MissionRandJoin hero"), std::string::npos);
    const size_t walk = log.find("PlayerController stick released", resumed);
    ASSERT_NE(walk, std::string::npos);
    EXPECT_NE(log.substr(walk, log.find('\n', walk) - walk).find(" player4 ("), std::string::npos);
    EXPECT_NE(log.find("StageCtrl win at stage 2", walk), std::string::npos);
    EXPECT_FALSE(SnapshotLeft(_host.save()));
}

TEST_F(InterruptedRunTest, DecliningEndsTheRunWithoutItsLootAndLeavesNoSnapshot)
{
    const std::string first = Interrupt();
    // Stage 1's coins were picked up, but stay in the run's loot until its end.
    ASSERT_NE(first.find("Pickup Coin(Clone)"), std::string::npos);
    const Engine::Json before = HostProcess::LastSaved(first, "data/root");
    ASSERT_TRUE(before.is_object());

    const HostProcess::Result second = Play("5", {Script("decline.json", Answer("BtnCancel"))});
    const std::string& log = second.log;
    ASSERT_EQ(second.code, 0) << log;
    EXPECT_NE(log.find(std::string("--- click ") + kAlert + "BtnCancel: pressed ---"), std::string::npos);
    EXPECT_NE(log.find("\"event\":\"ChapterStage_GameEnd\""), std::string::npos);
    EXPECT_EQ(log.find("ExtraDropMgr loot to the account"), std::string::npos);
    EXPECT_EQ(log.find("LoadScene ChapterBattle"), std::string::npos);
    EXPECT_FALSE(SnapshotLeft(_host.save()));
    const Engine::Json after = HostProcess::LastSaved(log, "data/root");
    const Engine::Json& account = after.is_object() ? after : before;
    EXPECT_EQ(account["saveObj"]["coin"], before["saveObj"]["coin"]);
}

} // namespace
