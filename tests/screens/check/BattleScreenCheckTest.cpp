// The battle's screens as a player sees them: each is reached the way a player reaches it, on the
// road's chapter 1 played through the host in this process (its input scripts, then the row's own
// presses), or in the demo scene that holds it, and looked over as the main scene's screens are.
#include "app/Host.h"
#include "app/InputScript.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "hero/move/PlayerRun.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "support/CommitQueue.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"
#include "support/ScreenCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Game;

namespace {

using Fault = TestSupport::ScreenFault;

// Whether an object is shown and, when it is a button, takes presses: what a script's wait waits for.
bool Shown(const std::string& path)
{
    const Engine::GameObject* obj = Engine::GameObject::Find(path);
    const Engine::Button* button = obj != nullptr ? obj->GetComponent<Engine::Button>() : nullptr;
    return obj != nullptr && (button == nullptr || button->IsInteractable());
}

std::string Named(const std::string& view)
{
    std::string name;
    for (const char c : view) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name.push_back(c);
        }
    }
    return name;
}

// The last lines of a log, for a failure message.
std::string Tail(const Engine::LogCapture& log)
{
    std::string out;
    const size_t n = log.lines().size();
    for (size_t i = n > 30 ? n - 30 : 0; i < n; ++i) {
        out += log.lines()[i].text + "\n";
    }
    return out;
}

Engine::Json ReadScript(const std::string& name)
{
    std::ifstream in(TestSupport::DemoAssetsPath() / "Input" / name);
    return Engine::Json::parse(in);
}

// A screen looked over half a second after it takes presses, as the road's scripts press them.
constexpr long kSettleFrames = 30;

constexpr const char* kPlay = "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage/BtnPlay";

// The roads through the battle, each from a save past the tutorial: chapter 1 launched from the
// chapter page and walked to its win, or stood still to its loss, or the road past the tutorial to
// its end (the win, the shop, the hero screens and the loss that raises the account's level); the
// older scene scripts' scene.
enum class Road { Win, Loss, Whole, OlderScripts };

struct RoadRow {
    std::string view;
    Road road = Road::Win;
    // The road's script is played through its first press of this object, then `presses` follow;
    // when empty, the road plays up to its first wait for `ready`, or whole.
    std::string through;
    // Each pressed half a second after it takes presses.
    std::vector<std::string> presses;
    // The screen, looked over once `ready` takes presses.
    std::string root;
    std::string ready;
};

void PrintTo(const RoadRow& row, std::ostream* os) { *os << row.view; }

std::vector<RoadRow> RoadRows()
{
    const std::string top = "Canvas/StageTop";
    return {
        // The top bar, the diamond counter and the squad's gauge from the battle's start.
        {"StageTop", Road::Win, "", {}, top, top + "/BtnPause"},
        {"StageDiamond", Road::Win, "", {}, "Canvas/StageDiamond", "Canvas/StageDiamond"},
        {"MpInfo", Road::Win, "", {}, "Canvas/MpInfo", "Canvas/MpInfo/BtnClose"},
        {"StageShopDiamond", Road::Win, kPlay, {"Canvas/StageDiamond"}, "Canvas/StageShopDiamond(Clone)",
            "Canvas/StageShopDiamond(Clone)/Dialog/BtnClose"},
        {"StagePause", Road::Win, kPlay, {top + "/BtnPause"}, "Canvas/StagePause(Clone)", "Canvas/StagePause(Clone)/Panel/BtnResume"},
        {"SkillSelect", Road::Win, "", {}, "Canvas/SkillSelect", "Canvas/SkillSelect/Card1"},
        {"CardRand", Road::Win, "", {}, "Canvas/CardRand", "Canvas/CardRand/Draw"},
        {"CardRand taken", Road::Win, "", {}, "Canvas/CardRand", "Canvas/CardRand/BtnClose"},
        {"GBLReward", Road::Win, "", {}, "Canvas/GBLReward", "Canvas/GBLReward/UI/BtnTake"},
        {"NewHero", Road::Win, "", {}, "Canvas/NewHero", "Canvas/NewHero/BtnClose"},
        // Hero 4 has joined: the pause lists the run's skills by hero.
        {"StagePause after the join", Road::Win, "Canvas/NewHero/BtnClose", {top + "/BtnPause"}, "Canvas/StagePause(Clone)",
            "Canvas/StagePause(Clone)/Panel/BtnResume"},
        {"StageWin", Road::Win, "", {}, "Canvas/StageWin(Clone)", "Canvas/StageWin(Clone)/BtnClose"},
        {"StageRevive", Road::Loss, "", {}, "Canvas/StageRevive(Clone)", "Canvas/StageRevive(Clone)/BtnClose"},
        {"StageLose", Road::Loss, "", {}, "Canvas/StageLose(Clone)", "Canvas/StageLose(Clone)/BtnClose"},
        {"GameLevelReward", Road::Whole, "", {}, "Canvas/GameLevelReward(Clone)", "Canvas/GameLevelReward(Clone)/BtnTake"},
        {"OlderSkillSelect", Road::OlderScripts, "", {}, "OldCanvas/Picker", "OldCanvas/Picker/View/Content/Card1"},
    };
}

// The road's events for a row, as one input script.
Engine::Json RowScript(const RoadRow& row)
{
    Engine::Json road = Engine::Json::array();
    std::vector<std::string> scripts = {"NewPlayer.json", "Chapter1Win.json"};
    if (row.road == Road::Loss) {
        scripts = {"NewPlayer.json", "StandStill.json"};
    } else if (row.road == Road::Whole) {
        scripts = {"NewPlayer.json", "Chapter1Win.json", "RoadShop.json", "RoadHero.json", "RoadLoss.json"};
    } else if (row.road == Road::OlderScripts) {
        scripts = {"OlderScripts.json"};
    }
    for (const std::string& name : scripts) {
        for (const Engine::Json& e : ReadScript(name)) {
            road.push_back(e);
        }
    }
    Engine::Json events = Engine::Json::array();
    for (const Engine::Json& e : road) {
        if (row.through.empty() && e.value("wait", "") == row.ready) {
            break;
        }
        events.push_back(e);
        if (!row.through.empty() && e.value("click", "") == row.through) {
            break;
        }
    }
    for (const std::string& press : row.presses) {
        events.push_back({{"wait", press}, {"timeout", 600}});
        events.push_back({{"after", kSettleFrames}, {"click", press}});
    }
    return events;
}

class BattleRoadScreens : public ::testing::TestWithParam<RoadRow> {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _home = std::filesystem::temp_directory_path() / ("qvsquad-battlecheck-" + std::to_string(::getpid()) + "-" + Named(info->name()));
        if (GetParam().road == Road::OlderScripts) {
            std::filesystem::remove_all(_home);
            std::filesystem::create_directories(_home);
        } else {
            TestSupport::CopyFixtureSave("PastTutorial", _home);
        }
    }
    void TearDown() override { std::filesystem::remove_all(_home); }

    Engine::LogCapture log;
    TestSupport::ScreenCheck check;
    std::filesystem::path _home;
};

TEST_P(BattleRoadScreens, ShowsItsTextsPicturesButtonsAndBarsWhole)
{
    const RoadRow& row = GetParam();
    std::string error;
    std::optional<App::InputScript> script = App::InputScript::Parse(RowScript(row).dump(), error);
    ASSERT_TRUE(script.has_value()) << error;
    App::HostOptions options;
    options.assets = TestSupport::DemoAssetsPath().string();
    options.saveDir = _home.string();
    options.seed = 7;
    options.calendarStart = 1800000000;
    options.seconds = row.road == Road::Whole ? 600.0 : row.road == Road::Win ? 150.0 : 60.0;
    options.input = std::move(script);
    if (row.road == Road::OlderScripts) {
        options.scene = "OlderScripts";
    }
    // The pictures that fail while the screen opens count against it: from the frame before it shows.
    size_t logFrom = 0;
    long readyAt = -1;
    bool looked = false;
    std::vector<Fault> found;
    std::string shown;
    options.afterFrame = [&](long frame) {
        if (looked) {
            return;
        }
        if (Engine::GameObject::Find(row.root) == nullptr) {
            logFrom = log.lines().size();
        }
        if (readyAt < 0 && Shown(row.ready)) {
            readyAt = frame;
        }
        if (readyAt >= 0 && frame >= readyAt + kSettleFrames) {
            const Engine::GameObject* view = Engine::GameObject::Find(row.root);
            if (view != nullptr) {
                found = check.Check(row.view, view, log, logFrom);
                shown = Engine::UiDriver::Dump(view);
            }
            looked = true;
            Engine::Application::Quit();
        }
    };
    testing::internal::CaptureStdout();
    const int code = App::RunHost(options);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(looked) << row.view << " never took presses at " << row.ready << "\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_EQ(code, 0);
    ASSERT_FALSE(shown.empty()) << row.view << " was gone at " << row.root;
    EXPECT_TRUE(found.empty()) << "faults on screen:\n" << TestSupport::ScreenCheck::Listed(found) << shown;
}

INSTANTIATE_TEST_SUITE_P(Views, BattleRoadScreens, ::testing::ValuesIn(RoadRows()),
    [](const auto& info) { return Named(info.param.view); });

// The screens no road reaches, in the demo scene that places them: the drops of chapter 2's shrine
// room, a skill console and a gene object, which open their screens when the squad comes near; and
// the scene of the joins, whose camp brings a fallen hero back and whose stone grants a drawn skill.
class BattleSceneScreens;

struct SceneRow {
    std::string view;
    std::function<void(BattleSceneScreens&)> open;
    // Pressed in order, each half a second after it takes presses.
    std::vector<std::string> presses;
    std::string root;
    std::string ready;
};

void PrintTo(const SceneRow& row, std::ostream* os) { *os << row.view; }

class BattleSceneScreens : public TestSupport::EngineTest, public ::testing::WithParamInterface<SceneRow> {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::HoldCommits();
    }

    // A battle scene with one of the drops of chapter 2's shrine room (the skill console, the
    // gene object) beside the squad, which opens it as it does in the shrine.
    void Shrine(const char* drop)
    {
        TestSupport::LoadBattleStage(MgrChapter::GuideChapterId, "Stages/Chapter10000/Stage1", 77);
        Frames(3);
        const Engine::Vector3 at = PlayerController::getInstance()->playerMoveCenter + Engine::Vector3(0.5f, 0.0f, 0.0f);
        Engine::Instantiate(Engine::Resources::LoadTemplate(drop), at, Engine::Math::Identity());
    }

    // The camp of the joins' scene: hero 2 has fallen on the way and hero 1 walks in.
    void Camp() { Joins(Engine::Vector3(0.0f, 0.0f, 8.0f), true); }
    // The joins' scene's stone behind the start, which grants a drawn skill as the squad comes by.
    void Stone() { Joins(Engine::Vector3(0.0f, 0.0f, -6.0f), false); }

    void Joins(const Engine::Vector3& walkTo, bool secondFallen)
    {
        TestSupport::StartDemoRoomRun(11);
        Engine::SceneManager::LoadScene("HeroJoins");
        TestSupport::AddDemoSquad({1, 2});
        Frames(1);
        Seconds(0.2);
        if (secondFallen) {
            PlayerController::OnPlayerDamage(Body(2), 1e6f, 0, 0);
            Frames(1);
        }
        Engine::GameObject* hero = Body(1);
        hero->GetComponent<PlayerRun>()->SetEnabled(false);
        hero->transform()->SetPosition(walkTo);
    }

    static Engine::GameObject* Body(int heroId) { return TestSupport::HeroBody(heroId); }

    TestSupport::ScreenCheck check;
};

std::vector<SceneRow> SceneRows()
{
    const auto console = [](BattleSceneScreens& t) { t.Shrine("Drops/DropSkillConsole"); };
    const auto gene = [](BattleSceneScreens& t) { t.Shrine("Drops/DropGene"); };
    return {
        {"SkillSelectCaozuotai", console, {}, "Canvas/SkillSelectCaozuotai", "Canvas/SkillSelectCaozuotai/BtnRand"},
        {"SkillSelectCaozuotai drawn", console, {"Canvas/SkillSelectCaozuotai/BtnRand"}, "Canvas/SkillSelectCaozuotai",
            "Canvas/SkillSelectCaozuotai/BtnClose"},
        {"SkillJYYJCollect", gene, {}, "Canvas/SkillJYYJCollect", "Canvas/SkillJYYJCollect/BtnClose"},
        {"SkillCollect", [](BattleSceneScreens& t) { t.Stone(); }, {}, "Canvas/SkillCollect", "Canvas/SkillCollect/BtnClose"},
        {"HeroRevive", [](BattleSceneScreens& t) { t.Camp(); }, {}, "Canvas/HeroRevive", "Canvas/HeroRevive/Card1"},
    };
}

TEST_P(BattleSceneScreens, ShowsItsTextsPicturesButtonsAndBarsWhole)
{
    const SceneRow& row = GetParam();
    size_t logFrom = log.lines().size();
    // Up to ten seconds for an object to take presses, then half a second more.
    const auto waitFor = [&](const std::string& path) {
        for (int frame = 0; frame < 600 && !Shown(path); ++frame) {
            if (Engine::GameObject::Find(row.root) == nullptr) {
                logFrom = log.lines().size();
            }
            Frames(1);
        }
        Frames(static_cast<int>(kSettleFrames));
        return Shown(path);
    };
    row.open(*this);
    for (const std::string& press : row.presses) {
        ASSERT_TRUE(waitFor(press)) << press << " never took presses";
        ASSERT_TRUE(Engine::UiDriver::Click(press)) << press;
    }
    ASSERT_TRUE(waitFor(row.ready)) << row.view << " never took presses at " << row.ready << "\n" << Tail(log);
    const Engine::GameObject* view = Engine::GameObject::Find(row.root);
    ASSERT_NE(view, nullptr) << row.view << " was gone at " << row.root;
    const std::vector<Fault> found = check.Check(row.view, view, log, logFrom);
    EXPECT_TRUE(found.empty()) << "faults on screen:\n" << TestSupport::ScreenCheck::Listed(found) << Engine::UiDriver::Dump(view);
}

INSTANTIATE_TEST_SUITE_P(Views, BattleSceneScreens, ::testing::ValuesIn(SceneRows()),
    [](const auto& info) { return Named(info.param.view); });

} // namespace
