/*
 * Adding the component and running two frames must leave exactly one bundle recorded with the
 * animation manager, under a path built from the streaming assets folder.
 */
#include "engine/anim/AnimationInstancingManager.h"
#include "framework/boot/LoadBundle.h"
#include "support/EngineTest.h"

namespace {

class LoadBundleTest : public TestSupport::EngineTest {};

TEST_F(LoadBundleTest, StartsTheAnimationTextureBundleOnCreation)
{
    Engine::GameObject::Create("Loader")->AddComponent<LoadBundle>();
    Frames(2);
    const auto& bundles = Engine::AnimationInstancingManager::loadedBundles();
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0], Engine::Application::streamingAssetsPath() + "/AssetBundle/animationtexture");
}

} // namespace
