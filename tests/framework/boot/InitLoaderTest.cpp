/*
 * Runs the boot scene's loader through its login and its load of the main scene, and through the
 * ways these can fail. Each test first chooses offline mode or a local server, then loads the
 * scene and steps frames by hand. The progress bar is split into stages, each covering a range of
 * the whole, and the tests read that range, the alerts, the log and the active scene to tell how
 * far the boot has come. Settings that shape the boot must be in place before the scene is loaded.
 */
#include "account/MgrServerConnect.h"
#include "engine/ui/UiDriver.h"
#include "framework/boot/InitLoader.h"
#include "framework/core/QvMain.h"
#include "framework/ui/RawImageControl.h"
#include "framework/sdk/SdkService.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <atomic>

using Game::MgrServerConnect;

namespace {

class InitLoaderTest : public TestSupport::EngineTest {
protected:
    InitLoader* Boot()
    {
        // No frame runs here, so the caller gets the loader before its first steps and can still
        // change its parts or look at its initial state.
        Engine::SceneManager::LoadScene("BootLaunch");
        return Engine::FindObjectOfType<InitLoader>();
    }
    std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(InitLoaderTest, OfflineBootLogsInStartsTheManagersAndReachesTheMainScene)
{
    MgrServerConnect::SetServerOffline(true);
    InitLoader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    // The bar is hidden until the loader's first frame, which is why it is checked on both sides
    // of that frame.
    EXPECT_FALSE(loader->loadSlider->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(loader->loadSlider->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("login result True"));
    // Offline, the login is over within one frame, so the bar already stands in the stage that
    // begins at one half.
    EXPECT_FLOAT_EQ(loader->stageBegin(), 0.5f);
    EXPECT_GE(loader->process(), 0.5f);
    EXPECT_EQ(loader->loadText->text, "Initilizing");
    EXPECT_TRUE(QV::QvMain::Get<QV::SdkService>().hasInit());
    EXPECT_TRUE(RawImageControl::hasInit());
    EXPECT_FALSE(loader->loginAlter->activeSelf());

    Frames(30);
    EXPECT_EQ(ActiveScene(), "BootMain");
    EXPECT_TRUE(log.Contains("Scene BootMain loaded"));
    EXPECT_NE(RawImageControl::environment(), nullptr); // the preview survives the load
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(InitLoaderTest, MainSceneActivatesOnlyOnceNinetyPercentIsLoaded)
{
    // Copies the current settings and changes one value, so the others stay as the fixture left
    // them.
    Engine::Runtime::Settings settings = Engine::Runtime::settings();
    settings.sceneLoadFrames = 60; // 0.9 after one second
    Engine::Runtime::Initialize(settings);
    MgrServerConnect::SetServerOffline(true);
    InitLoader* loader = Boot();
    Frames(1);
    // 31 of the 60 frames have now run, so the load is short of 0.9 and the old scene must still
    // be active. The 40 frames below bring the total to 71, past that point.
    Frames(30);
    ASSERT_EQ(ActiveScene(), "BootLaunch");
    EXPECT_GT(loader->process(), 0.5f);
    EXPECT_LT(loader->process(), 1.0f);
    Frames(40);
    EXPECT_EQ(ActiveScene(), "BootMain");
}

TEST_F(InitLoaderTest, ProgressFollowsTheStageAndOtherwiseCreepsToItsEnd)
{
    Engine::Runtime::Settings settings = Engine::Runtime::settings();
    // So many frames that the scene load cannot finish and replace the loader during the test.
    settings.sceneLoadFrames = 1000000;
    Engine::Runtime::Initialize(settings);
    MgrServerConnect::SetServerOffline(true);
    InitLoader* loader = Boot();
    Frames(1);
    // From here on no frame runs, so only the direct calls move the bar. A share of the stage maps
    // onto its range: 0.2 of 0.5 to 1.0 gives 0.5 + 0.2 * 0.5 = 0.6.
    loader->SetStageProcess(0.5f, 1.0f);
    loader->UpdateProcess(0.2f);
    EXPECT_FLOAT_EQ(loader->process(), 0.6f);
    loader->UpdateProcess(0.4f);
    EXPECT_FLOAT_EQ(loader->process(), 0.7f);
    loader->UpdateProcess(1.0f);
    EXPECT_FLOAT_EQ(loader->process(), 1.0f);
    EXPECT_FLOAT_EQ(loader->loadSlider->value, 1.0f);

    loader->SetStageProcess(0.0f, 0.5f);
    float last = loader->process();
    // A negative share means the progress is unknown, and the bar creeps instead. The smallest
    // step of 0.005 covers 1.0 in 200 calls, so the stage's end at 0.5 is reached whatever the
    // step sizes are.
    for (int i = 0; i < 200; ++i) {
        loader->UpdateProcess(-1.0f);
        const float step = loader->process() - last;
        if (last < 0.5f) {
            EXPECT_GE(step, 0.005f - 1e-6f);
            EXPECT_LE(step, 0.03f + 1e-6f);
        } else {
            EXPECT_EQ(step, 0.0f);
        }
        last = loader->process();
    }
    EXPECT_GE(last, 0.5f);
    // The last step starts below 0.5 and adds at most 0.03, so the bar may overshoot its stage,
    // but stays under 0.53.
    EXPECT_LT(last, 0.53f);
}

TEST_F(InitLoaderTest, AFailedLoginShowsTheAlertAndItsRetryRunsTheLoginAgain)
{
    MgrServerConnect::SetServerOffline(false);
    // Declared before the server whose handler reads it, so it is destroyed after it. Being
    // atomic, it can be changed here while the handler reads it on another thread.
    std::atomic<bool> accept{false};
    TestSupport::LocalHttpServer server([&](const TestSupport::LocalHttpServer::Request&) {
        // Both answers carry status 200; the body alone, a token or an error text, decides whether
        // the login succeeds.
        return TestSupport::LocalHttpServer::Response{200, accept ? "{\"token\":\"t\"}" : "{\"errDesc\":\"down\"}"};
    });
    Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, server.baseUrl());
    InitLoader* loader = Boot();
    // A real request takes an unknown number of frames, so the test waits for the alert instead of
    // counting.
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return loader->loginAlter->activeSelf(); }));
    EXPECT_TRUE(log.Contains("login result False"));
    EXPECT_FLOAT_EQ(loader->process(), 0.0f);
    EXPECT_FLOAT_EQ(loader->stageEnd(), 0.2f);
    EXPECT_EQ(ActiveScene(), "BootLaunch");

    // Set before the click, so the request that the retry sends already meets a server that
    // accepts.
    accept = true;
    ASSERT_TRUE(Engine::UiDriver::Click("Canvas/LoginAlter/BtnRetry"));
    // Checked before any frame runs: the click itself closes the alert and puts the text and the
    // bar back.
    EXPECT_FALSE(loader->loginAlter->activeSelf());
    EXPECT_EQ(loader->loadText->text, "Loading..."); // the key, localized
    EXPECT_FLOAT_EQ(loader->process(), 0.0f);
    const bool reached = TestSupport::FramesUntil([&] { return ActiveScene() == "BootMain"; });
    ASSERT_TRUE(reached);
    EXPECT_TRUE(log.Contains("login result True"));
}

TEST_F(InitLoaderTest, AFailureInTheFirstStepsShowsTheDownloadAlert)
{
    MgrServerConnect::SetServerOffline(true);
    Engine::SceneManager::LoadScene("BootLaunch");
    InitLoader* loader = Engine::FindObjectOfType<InitLoader>();
    // Placed without its bar: the first steps fail before the login starts.
    Engine::GameObject* go = Engine::GameObject::Create("Broken");
    InitLoader* broken = go->AddComponent<InitLoader>();
    // The broken loader borrows the scene's alert, so its failure can be seen there. The scene's
    // own loader is complete and offline, and gives no cause to open it.
    broken->obbAlter = loader->obbAlter.get();
    Frames(1);
    EXPECT_TRUE(loader->obbAlter->activeSelf());
}

TEST_F(InitLoaderTest, AThrowInTheLoginRoutinesFirstStepShowsTheDownloadAlert)
{
    MgrServerConnect::SetServerOffline(true);
    InitLoader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    // The login stage resets the bar, whose listener fails: the routine ends in its first step.
    loader->loadSlider->SetValueWithoutNotify(0.7f);
    // The bar was moved off zero without calling listeners, so the reset is a real change and
    // reaches this one. The throw then comes from inside the routine and not from the test's own
    // call.
    loader->loadSlider->onValueChanged.Add([](float) { throw std::runtime_error("bar listener failed"); });
    Frames(1);
    EXPECT_TRUE(loader->obbAlter->activeSelf());
    EXPECT_TRUE(log.Contains("InitLoader start failed bar listener failed"));
    // The routine ended before the login could report, so neither result may appear in the log.
    EXPECT_FALSE(log.Contains("login result"));
}

} // namespace
