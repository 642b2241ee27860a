/*
 * Holds asynchronous scene loads of several lengths back and checks that each reports 0.9 until
 * its activation is allowed, then finishes within one frame.
 */
#include "support/EngineTest.h"

namespace {

class SceneLoadHoldTest : public TestSupport::EngineTest {};

// Callers wait for exactly 0.9 before they allow the activation, whatever the load's length.
TEST_F(SceneLoadHoldTest, AHeldLoadReportsExactlyNinetyPercent)
{
    for (const int frames : {1, 3, 7, 60}) {
        SCOPED_TRACE(frames);
        Engine::Runtime::Settings settings = Engine::Runtime::settings();
        settings.sceneLoadFrames = frames;
        Engine::Runtime::Initialize(settings);
        Engine::AsyncOperationPtr op = Engine::SceneManager::LoadSceneAsync("SceneB");
        op->SetAllowSceneActivation(false);
        // Two frames beyond the load's length, 3 for a length of 1, so the load is already
        // waiting.
        Frames(frames + 2);
        EXPECT_EQ(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
        op->SetAllowSceneActivation(true);
        Frames(1);
        EXPECT_TRUE(op->isDone());
    }
}

} // namespace
