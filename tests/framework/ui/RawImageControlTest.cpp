/*
 * Checks the one 3D preview that RawImageControl shares through static functions: an environment
 * with an anchor that carries at most one player model. The environment is loaded by the first
 * call that needs it, hidden rather than destroyed, and survives scene loads. HeroRawImage
 * elements pass their show, drag and disable events on to this shared state, so they affect one
 * another.
 */
#include "framework/ui/RawImageControl.h"
#include "support/EngineTest.h"

namespace {

class RawImageControlTest : public TestSupport::EngineTest {};

TEST_F(RawImageControlTest, ShowsOneModelAtATimeAndHidesTheSharedEnvironment)
{
    RawImageControl::ShowPlayer(1); // prepares the environment on demand
    ASSERT_TRUE(RawImageControl::hasInit());
    Engine::GameObject* first = RawImageControl::currentPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), RawImageControl::playerAnchor());

    RawImageControl::RotatePlayer(20.0f);
    EXPECT_NEAR(RawImageControl::playerAnchor()->localEulerAngles().y, 20.0f, 1e-3f);
    // The rotation belongs to the anchor, not to the model, so it has to be reset here or the next
    // model would start turned by 20 degrees.
    RawImageControl::ShowPlayer(2);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NEAR(RawImageControl::playerAnchor()->localEulerAngles().y, 0.0f, 1e-3f);

    // The old model goes even though the new one fails to load: the preview ends up empty instead
    // of showing the wrong player.
    RawImageControl::ShowPlayer(99);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Load PlayerHD99 Failed"));
    EXPECT_EQ(RawImageControl::currentPlayer(), nullptr);

    RawImageControl::ShowPlayer(1);
    RawImageControl::Hide();
    EXPECT_EQ(RawImageControl::currentPlayer(), nullptr);
    EXPECT_FALSE(RawImageControl::environment()->activeSelf());
    RawImageControl::ShowPlayer(1);
    EXPECT_TRUE(RawImageControl::environment()->activeSelf());
    // Kept across scene loads.
    Engine::SceneManager::LoadScene("SceneA");
    EXPECT_NE(RawImageControl::environment(), nullptr);
    EXPECT_NE(RawImageControl::currentPlayer(), nullptr);
}

TEST_F(RawImageControlTest, AMissingEnvironmentIsLoggedAndTriedAgainLater)
{
    UseAssets(TestSupport::DemoAssetsPath() / "Scenes"); // no PlayerHD folder there
    // Rotating also prepares the environment on demand. After a failed load hasInit stays false,
    // which is what lets the same call succeed once the assets are there.
    RawImageControl::RotatePlayer(5.0f);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Load RawImageEnvironment Failed"));
    EXPECT_FALSE(RawImageControl::hasInit());
    UseAssets(TestSupport::FixturesPath());
    RawImageControl::RotatePlayer(5.0f);
    EXPECT_TRUE(RawImageControl::hasInit());
}

} // namespace

#include "engine/ui/PointerEvents.h"
#include "framework/ui/HeroRawImage.h"

namespace {

TEST_F(RawImageControlTest, PreviewElementsTurnTheSharedModelAndHideItWhenDisabled)
{
    Engine::GameObject* a = Engine::GameObject::Create("HeroScreenA");
    HeroRawImage* imageA = a->AddComponent<HeroRawImage>();
    imageA->anglePerPixel = 2.0f;
    Engine::GameObject* b = Engine::GameObject::Create("HeroScreenB");
    b->AddComponent<HeroRawImage>();
    imageA->ShowPlayer(1);
    ASSERT_NE(RawImageControl::currentPlayer(), nullptr);

    Engine::PointerEventData drag;
    drag.delta = Engine::Vector2(-10.0f, 0.0f); // 10 pixels to the left
    // The angle is the negated horizontal movement times anglePerPixel: 10 * 2 = 20 degrees. With
    // the sign kept, the anchor would read 340.
    ASSERT_TRUE(Engine::PointerEvents::Drag(a, drag));
    EXPECT_NEAR(RawImageControl::playerAnchor()->localEulerAngles().y, 20.0f, 1e-3f);

    b->SetActive(false); // either element going away hides the one shared model
    EXPECT_EQ(RawImageControl::currentPlayer(), nullptr);
    EXPECT_FALSE(RawImageControl::environment()->activeSelf());
}

} // namespace
