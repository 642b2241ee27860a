#pragma once
// The small user-interface content of "fixtures/uiframe": a main scene with a view stack and its
// layer roots ("Stack"), a battle scene with only a main canvas ("Battle"), views, the shared
// popups and a hint frame, in two languages.
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/ViewStack.h"
#include "support/EngineTest.h"

#include <string>

namespace UiTests {

class UiFrameTest : public TestSupport::EngineTest {
protected:
    void SetUp() override;

    // Loads a scene and runs its first frame.
    void Load(const std::string& scene);
    Game::ViewStack& stack() { return *Game::ViewStack::getInstance(); }
    Engine::GameObject* Template(const std::string& path) { return Engine::Resources::LoadTemplate(path); }
    // The object at a path, or null; inactive ones included.
    static Engine::GameObject* At(const std::string& path) { return Engine::GameObject::FindIncludingInactive(path); }
    static bool Active(const std::string& path);
};

} // namespace UiTests
