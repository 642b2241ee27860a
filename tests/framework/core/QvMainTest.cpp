/*
 * Runs the framework's entry point through its whole life: implicit start, service lookup, pause,
 * quit and the per-frame debug keys. Each test begins with the framework not started and drives it
 * either by direct calls or through simulated runtime events and input. Order is checked mostly
 * through side effects, namely log entries and the global time scale that the tests share with the
 * code under test.
 */
#include "framework/core/QvMain.h"
#include "framework/core/QvView.h"
#include "framework/boot/SceneService.h"
#include "framework/pool/GoPoolService.h"
#include "framework/sdk/SdkService.h"

#include <functional>
#include <vector>
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class QvMainTest : public TestSupport::EngineTest {};

// No code here registers this service, so looking it up has to fail; the QV_TYPE_NAME string is
// what the error message quotes.
struct Missing : QV::IService {
    QV_TYPE_NAME("QV.Missing")
    void Init() override {}
    void Close() override {}
};

TEST_F(QvMainTest, FirstUseStartsTheFrameworkOnce)
{
    EXPECT_FALSE(QV::QvMain::IsStarted());
    QV::QvMain::Update();
    EXPECT_TRUE(QV::QvMain::IsStarted());
    // The view's creation step logs before start-up configures the log.
    const int awake = log.IndexOf("QVGlobal Awake");
    const int startup = log.IndexOf("QvMain Startup");
    ASSERT_GE(awake, 0);
    EXPECT_GT(startup, awake);
    // Update has already started the framework, so both explicit calls must do nothing; the log
    // counts below stay at one.
    QV::QvMain::Startup();
    QV::QvMain::Startup();
    EXPECT_EQ(log.Count("QvMain Startup"), 1);
    EXPECT_EQ(log.Count("QVGlobal Awake"), 1);

    GameObject* global = GameObject::Find("QvGlobal");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->scene(), SceneManager::persistentScene());
    EXPECT_NE(global->GetComponent<QV::QvView>(), nullptr);
}

TEST_F(QvMainTest, GetThrowsForUnregisteredTypesWithTheFullName)
{
    try {
        QV::QvMain::Get<Missing>();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service QV.Missing hasn't registered");
    }
}

TEST_F(QvMainTest, PauseRelayAndQuit)
{
    QV::QvMain::Startup();
    // The scale is already 0 when the pause arrives. Resuming still ends at 1.0, because it sets
    // the normal scale and does not bring back the earlier one.
    Time::SetTimeScale(0.0f); // a scene load or battle lock
    Runtime::SendApplicationPause(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Runtime::SendApplicationPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    int quits = 0;
    QV::QvMain::SubscribeOnQuit([&] { ++quits; });
    Runtime::SendApplicationQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(QV::QvMain::IsStarted());
    EXPECT_EQ(QV::QvMain::ServiceCount(), 0u);
    QV::QvMain::Quit(); // subscribers were dropped
    EXPECT_EQ(quits, 1);
}

TEST_F(QvMainTest, PauseTellsTheSdkFirstAndAfterQuitNothingIsReached)
{
    // Get works without a Startup call before it, since the first use starts the framework.
    QV::QvMain::Get<QV::SdkService>().SetUserId("player-1"); // starts the ad SDK
    std::vector<float> scalesSeen;
    const int sink = Debug::AddSink([&](LogLevel, const std::string& text) {
        if (text.starts_with("Ad SDK pause")) {
            scalesSeen.push_back(Time::timeScale());
        }
    });
    QV::QvMain::Pause(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    QV::QvMain::Pause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The SDK facade was told while the time scale was still the old one.
    EXPECT_EQ(scalesSeen, (std::vector<float>{1.0f, 0.0f}));

    QV::QvMain::Quit();
    // A lookup after Quit throws and does not start the framework again, unlike the first Get
    // above.
    for (const auto& get : std::vector<std::function<void()>>{[] { QV::QvMain::Get<QV::SceneService>(); },
             [] { QV::QvMain::Get<QV::GoPoolService>(); }, [] { QV::QvMain::Get<QV::SdkService>(); }}) {
        EXPECT_THROW(get(), std::runtime_error);
    }
    // Neither call may reach the SDK any more, so the list keeps the two entries recorded before
    // Quit.
    QV::QvMain::Pause(true);
    QV::QvMain::Update();
    EXPECT_EQ(scalesSeen.size(), 2u);
    // The sink holds a reference to the local vector and must be gone before the test returns.
    Debug::RemoveSink(sink);
}

TEST_F(QvMainTest, DebugKeysDriveTimeScaleAndOverlay)
{
    QV::QvMain::Startup();
    auto* view = GameObject::Find("QvGlobal")->GetComponent<QV::QvView>();
    // A press, then a frame with the key released.
    auto press = [this](KeyCode key) {
        Input::TapKey(key);
        Frames(2);
    };
    press(KeyCode::P);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    press(KeyCode::P);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The presses build on each other: K takes 1.0 to 0.5, then two presses of L take 0.5 to 2.0.
    press(KeyCode::K);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    press(KeyCode::L);
    press(KeyCode::L);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);

    // Escape held flips the overlay every frame; Ctrl+Alt+D flips it once.
    Input::SetKey(KeyCode::Escape, true);
    // The frame count matters here: an even number of flips would land back on the starting state.
    Frames(3);
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_TRUE(view->showDebug());
    Input::SetKey(KeyCode::LeftControl, true);
    Input::SetKey(KeyCode::LeftAlt, true);
    Input::TapKey(KeyCode::D);
    Frames(2);
    EXPECT_FALSE(view->showDebug());
    Input::ReleaseAll();
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    Input::SetKey(KeyCode::Escape, false);
    Frames(1);
    ASSERT_TRUE(view->showDebug());
    // An assertion that stops the test is needed, because back() on an empty list is undefined
    // behaviour.
    ASSERT_FALSE(GUI::labels().empty());
    EXPECT_EQ(GUI::labels().back().text, "fps: 60");
    EXPECT_EQ(GUI::labels().back().style.fontSize, 20);
}

} // namespace
