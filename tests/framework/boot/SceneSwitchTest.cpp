/*
 * Steps the curtain's alpha frame by frame through a switch: the old scene's curtain turns opaque,
 * the action or scene load runs at that moment, and the SceneEnter of the new scene fades its own
 * curtain away. SwitchFrom supplies the curtain for fading out and SwitchTo the one for fading in.
 * Both fades follow the scaled game time, so setting the time scale to 0 holds them still.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/boot/SceneEnter.h"
#include "framework/boot/SceneSwitch.h"
#include "framework/core/QvMain.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;
using Game::SceneEnter;
using Game::SceneSwitch;

namespace {

class SceneSwitchTest : public TestSupport::EngineTest {
protected:
    // One frame moves a half-second fade by 0.125 / 0.5 = 0.25, which binary floating point holds
    // without error, so alphas can be compared for equality.
    static constexpr double kFrame = 0.125; // a frame time that adds up exactly
    // Looked up anew on each call, because after a scene load the name belongs to a different
    // object.
    static CanvasGroup* Curtain() { return GameObject::Find("Curtain")->GetComponent<CanvasGroup>(); }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            Runtime::Frame(kFrame);
        }
    }
};

TEST_F(SceneSwitchTest, FadesOutLoadsAndFadesInInOrder)
{
    SceneManager::LoadScene("SwitchFrom");
    QV::QvMain::Startup();
    std::vector<std::string> order;
    const auto listener =
        SceneManager::sceneLoaded().Add([&](Scene scene, LoadSceneMode) { order.push_back("loaded " + scene.name()); });

    SceneSwitch::TempDoSwitch("SwitchTo");
    EXPECT_TRUE(Curtain()->blocksRaycasts); // nothing behind can be touched from now on
    EXPECT_TRUE(Curtain()->interactable);
    std::vector<float> rising;
    // The limit of 20 frames makes a switch that never loads fail the checks below instead of
    // hanging the test.
    while (order.empty() && rising.size() < 20) {
        Step();
        rising.push_back(Curtain()->alpha);
    }
    // 0.25, 0.5, 0.75 of the half second, then opaque as the load begins.
    ASSERT_GE(rising.size(), 4u);
    // Only the first four values are compared, since the load may need further frames that add
    // entries.
    EXPECT_EQ(std::vector<float>(rising.begin(), rising.begin() + 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    ASSERT_EQ(order, std::vector<std::string>{"loaded SwitchTo"});

    // The new scene's curtain fades away on its own and then lets input through.
    std::vector<float> falling;
    SceneEnter* enter = GameObject::Find("Curtain")->GetComponent<SceneEnter>();
    ASSERT_NE(enter, nullptr);
    while (!enter->isFinished() && falling.size() < 20) {
        Step();
        falling.push_back(Curtain()->alpha);
    }
    EXPECT_EQ(falling, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(Curtain()->blocksRaycasts);
    EXPECT_FALSE(Curtain()->interactable);
    // The listener holds a reference to the local order, so it has to go before the test returns.
    SceneManager::sceneLoaded().Remove(listener);
}

TEST_F(SceneSwitchTest, ActionRunsOnceWhenOpaqueAndAtOnceWithoutACurtain)
{
    // The addends 1, 10 and 100 tell the actions apart: a final 101 means the first and third ran
    // once and the second never.
    int ran = 0;
    SceneSwitch::TempDoSwitch([&] { ++ran; }); // nothing loaded has a curtain
    EXPECT_EQ(ran, 1);

    SceneManager::LoadScene("SwitchFrom");
    SceneSwitch::TempDoSwitch([&] { ran += 10; });
    Step(2);
    SceneSwitch::TempDoSwitch([&] { ran += 100; }); // restarts the fade, the first action dropped
    Time::SetTimeScale(0.0f);
    Step(8);
    // The fade had reached 0.5 after two frames; the new switch put it back to 0, and eight frames
    // of stopped time did not move it.
    EXPECT_EQ(Curtain()->alpha, 0.0f);
    Time::SetTimeScale(1.0f);
    Step(3);
    EXPECT_EQ(ran, 1);
    Step(1);
    EXPECT_EQ(ran, 101);
    Step(8);
    EXPECT_EQ(ran, 101);
    // Without a scene load nothing lifts the curtain again, so it stays opaque after the action.
    EXPECT_EQ(Curtain()->alpha, 1.0f);
}

TEST_F(SceneSwitchTest, ASwitchStartedByTheActionRunsAfterItsOwnFade)
{
    SceneManager::LoadScene("SwitchFrom");
    std::vector<std::string> ran;
    SceneSwitch::TempDoSwitch([&] {
        ran.push_back("first");
        SceneSwitch::TempDoSwitch([&] { ran.push_back("second"); });
    });
    Step(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // The inner switch was requested while the outer one was completing, and that completion must
    // not clear it. It then needs four frames of its own.
    EXPECT_TRUE(SceneSwitch::getInstance()->isSwitching());
    Step(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(SceneSwitch::getInstance()->isSwitching());
}

TEST_F(SceneSwitchTest, SkippedEntranceIsClearAfterItsFirstFrame)
{
    SceneManager::LoadScene("SwitchTo");
    SceneEnter* enter = GameObject::Find("Curtain")->GetComponent<SceneEnter>();
    Time::SetTimeScale(0.0f);
    Step(4);
    EXPECT_EQ(Curtain()->alpha, 1.0f);
    // The skip takes effect with time still stopped: one frame clears the curtain that four frames
    // had left at 1.
    enter->isSkip = true;
    Step(1);
    EXPECT_EQ(Curtain()->alpha, 0.0f);
    EXPECT_FALSE(Curtain()->blocksRaycasts);
}

} // namespace
