/*
 * Checks the text of the debug overlay, which is fed through static calls: keyed lines and open
 * views with the seconds since they opened.
 */
#include "engine/ui/Text.h"
#include "framework/widget/UIDebug.h"
#include "support/EngineTest.h"

using namespace Engine;
using Game::UIDebug;

namespace {

class UIDebugTest : public TestSupport::EngineTest {};

TEST_F(UIDebugTest, OpenViewsAreListedWithTheirTimeUntilClosed)
{
    UIDebug::DebugViewOpen("PauseView"); // no overlay in the scene: nothing
    GameObject* overlay = GameObject::Create("Debug");
    // Inactive until its text field is set, so that it is not enabled without one.
    overlay->SetActive(false);
    auto* debug = overlay->AddComponent<UIDebug>();
    debug->textDebugInfo = overlay->AddComponent<Text>();
    overlay->SetActive(true);

    UIDebug::UpdateDebugInfo("fps", std::string("fps 60"));
    UIDebug::DebugViewOpen("WinView");
    Frames(1);
    EXPECT_EQ(debug->textDebugInfo->text, "fps 60\nWinView opendTime 0\n");
    Seconds(1.0);
    EXPECT_NE(debug->textDebugInfo->text.find("WinView opendTime 1"), std::string::npos);

    UIDebug::DebugViewClose("WinView");
    // A null value removes the keyed line.
    UIDebug::UpdateDebugInfo("fps", std::nullopt);
    Frames(2);
    EXPECT_EQ(debug->textDebugInfo->text, "");
}

} // namespace
