/*
 * Drives scene loads frame by frame through the service that QvMain hands out and checks its
 * state, the load view, the time scale and the log together. SetUp loads SceneA before
 * QvMain::Startup, so a test begins with a scene in place and the service available.
 * LoadSceneAsync merely places a request; the frames run afterwards carry it out, which is why
 * requests and Frames calls alternate.
 */
#include "framework/boot/LoadView.h"
#include "framework/core/QvMain.h"
#include "framework/boot/SceneService.h"
#include "support/EngineTest.h"

using QV::LoadView;
using QV::QvMain;
using QV::SceneService;

namespace {

class SceneServiceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::SceneManager::LoadScene("SceneA");
        QvMain::Startup();
    }
    SceneService& Service() { return QvMain::Get<SceneService>(); }
    void SlowLoads(int frames)
    {
        // Copies the current settings and changes just the load length, so the other values carry
        // over into the new initialization.
        Engine::Runtime::Settings settings = Engine::Runtime::settings();
        settings.sceneLoadFrames = frames;
        Engine::Runtime::Initialize(settings);
    }
};

TEST_F(SceneServiceTest, ViewRegistersOnceAndStaysHiddenAndPersistent)
{
    ASSERT_EQ(Service().state(), SceneService::State::Idle);
    LoadView* view = Service().loadView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains("LoadView Awake"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->gameObject()->sceneHandle(), Engine::SceneManager::persistentScene().handle());

    // A refused direct call throws to the caller, while the refusal of the second view below shows
    // up as an error in the log.
    EXPECT_THROW(Service().SetView(nullptr), std::runtime_error);
    // A second view fails in its creation step and leaves the first one registered.
    Engine::Instantiate(Engine::Resources::LoadTemplate(SceneService::LoadViewPath));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "SetView can be called only once!"));
    EXPECT_EQ(Service().loadView(), view);
}

TEST_F(SceneServiceTest, OneLoadAtATimeBehindTheViewWithTimeStopped)
{
    Engine::Time::SetTimeScale(0.0f); // a battle lock before the load does not survive it
    Service().LoadSceneAsync("SceneB");
    Service().LoadSceneAsync("SceneB");
    EXPECT_EQ(Service().state(), SceneService::State::Idle);
    Frames(2); // 33 ms: both requests pass their wait, the second one fails
    EXPECT_EQ(Service().state(), SceneService::State::Loading);
    EXPECT_EQ(log.Count("Duplicated load scene!"), 1);
    EXPECT_TRUE(Service().loadView()->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    Frames(10);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "SceneB");
    EXPECT_EQ(Service().state(), SceneService::State::Idle);
    EXPECT_FALSE(Service().loadView()->gameObject()->activeSelf());
    // Time ends at 1 and not at the 0 set before the load, so a load does not put back the scale
    // it found.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // One message for two requests: the refused one is dropped, not queued for later.
    EXPECT_EQ(log.Count("Scene SceneB loaded"), 1);

    // Idle again: a later load goes ahead.
    Service().LoadSceneAsync("SceneA");
    Frames(12);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "SceneA");
    EXPECT_EQ(log.Count("Duplicated load scene!"), 1);
}

TEST_F(SceneServiceTest, ShownProgressCreepsWithoutGoingBackAndStaysBelowTheCap)
{
    SlowLoads(1000000); // the engine's own progress barely moves
    Service().LoadSceneAsync("SceneB");
    LoadView* view = Service().loadView();
    Frames(3);
    float last = view->virtualProgress();
    int polls = 0;
    for (int i = 0; i < 600; ++i) { // 10 s
        Frames(1);
        const float now = view->virtualProgress();
        ASSERT_GE(now, last);
        ASSERT_LE(now, 0.98f);
        // A frame in which the value moved counts as one poll; the frames between pass the checks
        // above with an unchanged value.
        if (now != last) {
            ++polls;
            // The step size is checked only below 0.95, because from there even the largest step
            // of 0.03 ends at 0.98. From 0.96 the cap could cut a step down to 0.02 or less.
            if (last < 0.95f) {
                EXPECT_GE(now - last, 0.005f - 1e-6f);
                EXPECT_LE(now - last, 0.03f + 1e-6f);
            }
        }
        last = now;
    }
    EXPECT_FLOAT_EQ(last, 0.98f);
    // Climbing to 0.98 in 40 polls means an average step of at most 0.0245, so a run of nearly
    // maximal steps would fail here.
    EXPECT_GE(polls, 40);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
}

TEST_F(SceneServiceTest, InfoTextRendersTheProgressThroughItsOwnFormat)
{
    EXPECT_EQ(LoadView::FormatProgress("Loading {0:P0}", 0.42f), "Loading 42%");
    EXPECT_EQ(LoadView::FormatProgress("{0}", 0.5f), "0.5");
    Service().LoadSceneAsync("SceneB");
    Frames(2);
    LoadView* view = Service().loadView();
    EXPECT_EQ(view->infoText->text, LoadView::FormatProgress("Loading {0:P0}", view->virtualProgress()));
}

TEST_F(SceneServiceTest, AMissingSceneEndsTheLoadAtOnce)
{
    Service().LoadSceneAsync("NoSuchScene");
    Frames(3);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "NoSuchScene"));
    // A failed load must leave what a finished one leaves: Idle, so that the next request is not
    // refused as a duplicate, and time running again.
    EXPECT_EQ(Service().state(), SceneService::State::Idle);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

} // namespace
