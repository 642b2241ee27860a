/*
 * Drives the effect stress overlay by simulated key presses: Escape shows it and starts a steady
 * flood of effect copies, and a second Escape stops the flood.
 */
#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/debug/GameEffectDebug.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class GameEffectDebugTest : public TestSupport::EngineTest {};

TEST_F(GameEffectDebugTest, EscapeShowsTheOverlayWhichFloodsCopiesAndCountsThem)
{
    GameObject* overlay = GameObject::Create("EffectDebug");
    // Kept inactive while the fields are filled in, so the component first wakes with its
    // template, amounts and text in place.
    overlay->SetActive(false);
    auto* group = overlay->AddComponent<CanvasGroup>();
    auto* debug = overlay->AddComponent<Game::GameEffectDebug>();
    debug->testEffect = Resources::LoadTemplate("Fx/Spark");
    debug->testEffectCreateAmount = 2;
    debug->testEffectPlayTime = 0.1f;
    debug->textDesc = overlay->AddComponent<Text>();
    overlay->SetActive(true);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);

    Input::TapKey(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(debug->isShow()); // the frame after the key
    Frames(1);
    EXPECT_TRUE(debug->isShow());
    EXPECT_EQ(group->alpha, 1.0f);

    Seconds(0.5); // copies live 0.1 s: about five steps' worth at two per step
    // Five steps of two copies make about 10 alive at once; the bounds leave room for timing.
    EXPECT_GE(debug->activeEffectAmount(), 8);
    EXPECT_LE(debug->activeEffectAmount(), 14);
    EXPECT_NE(debug->textDesc->text.find("同时创建:2\n活跃数量:"), std::string::npos);

    Input::TapKey(KeyCode::Escape);
    Frames(2);
    // Twice a copy's lifetime, enough for the last ones to end.
    Seconds(0.2);
    EXPECT_EQ(debug->activeEffectAmount(), 0);
}

} // namespace
