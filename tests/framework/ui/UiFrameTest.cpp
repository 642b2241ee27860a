/*
 * Points the engine at the "uiframe" fixtures in English before a test runs, then loads scenes and
 * looks up objects by path for it.
 */
#include "UiFrameTest.h"

namespace UiTests {

void UiFrameTest::SetUp()
{
    EngineTest::SetUp();
    UseAssets(TestSupport::FixturesPath() / "uiframe");
    Engine::Application::SetSystemLanguage("English");
}

void UiFrameTest::Load(const std::string& scene)
{
    Engine::SceneManager::LoadScene(scene);
    Frames(1);
}

bool UiFrameTest::Active(const std::string& path)
{
    const Engine::GameObject* o = At(path);
    return o != nullptr && o->activeInHierarchy();
}

} // namespace UiTests
