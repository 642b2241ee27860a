/*
 * Checks the three popups, StageAlert, StageBusy and StageFloatStr, from opening to closing. In
 * the Stack scene alerts and the busy indicator go through the popup stack, while Battle has none
 * and alerts hang directly below the canvas, so several tests run in both. The callbacks append to
 * one shared string, which shows which answers ran and in what order. Without a canvas nothing
 * opens.
 */
#include "UiFrameTest.h"
#include "framework/ui/StageAlert.h"
#include "framework/ui/StageBusy.h"
#include "framework/ui/StageFloatStr.h"

using Game::StageAlert;
using Game::StageBusy;
using Game::StageFloatStr;

namespace {

// Scene path of the popup layer in the Stack scene, under which a popup is found by its name.
const std::string kPopups = "Canvas/ViewRoot/PopupRoot/";

class StagePopupsTest : public UiTests::UiFrameTest {
protected:
    // Searches the scene instead of the stack, so it also works in Battle, and its size tells how
    // many alerts are open.
    std::vector<StageAlert*> Alerts() { return Engine::FindObjectsOfType<StageAlert>(); }
    std::string answers;
};

TEST_F(StagePopupsTest, TheAlertAnswersAsItsFlagsSay)
{
    enum class Press { Ok, Cancel, Outside };
    struct Case {
        const char* what;
        // outViewCancel lets a tap outside count as cancel, and autoClose closes the alert after
        // its answer. hideCancel removes the button and overrides the first flag: with it neither
        // an outside tap nor a cancel does anything, and ok is the one way out.
        bool outViewCancel, autoClose, hideCancel;
        Press press;
        const char* ran;
        bool open;
    };
    const Case cases[] = {
        {"alert: outside", true, true, true, Press::Outside, "", true},
        {"alert: hidden cancel", true, true, true, Press::Cancel, "", true},
        {"alert: ok", true, true, true, Press::Ok, "ok", false},
        {"confirm: outside", true, true, false, Press::Outside, "cancel", false},
        {"confirm: cancel", true, true, false, Press::Cancel, "cancel", false},
        {"forced update: outside", false, false, false, Press::Outside, "", true},
        {"forced update: ok stays open", false, false, false, Press::Ok, "ok", true},
    };
    for (const bool inStack : {true, false}) {
        Load(inStack ? "Stack" : "Battle");
        for (const Case& c : cases) {
            answers.clear();
            StageAlert::internalShow("Apple", "Pear", std::nullopt, std::nullopt, c.outViewCancel, c.autoClose,
                c.hideCancel, [this] { answers += "ok"; }, [this] { answers += "cancel"; });
            ASSERT_EQ(Alerts().size(), 1u) << c.what;
            StageAlert* alert = Alerts().front();
            EXPECT_EQ(alert->gameObject()->transform()->parent()->name(), inStack ? "PopupRoot" : "Canvas");
            EXPECT_EQ(alert->btnCancel->gameObject()->activeSelf(), !c.hideCancel) << c.what;
            if (c.press == Press::Ok) {
                alert->DoOk();
            } else {
                // True stands for the cancel button, false for a tap outside the dialog.
                alert->DoClose(c.press == Press::Cancel);
            }
            EXPECT_EQ(answers, c.ran) << c.what;
            EXPECT_EQ(Alerts().size(), c.open ? 1u : 0u) << c.what;
            // Cases that leave the alert open would spoil the count of the next one, so the object
            // is destroyed here and the stack's popup is removed separately below.
            for (StageAlert* open : Alerts()) {
                Engine::Destroy(open->gameObject());
            }
            if (inStack) {
                stack().DestroyPopupView(std::nullopt);
            }
        }
    }
}

TEST_F(StagePopupsTest, TheAlertShowsItsKeysInTheTemplatesFormats)
{
    Load("Stack");
    // Title and description are keys put into the template's own formats, so "Apple" becomes
    // "Title: apple". A given ok text replaces the button's, while nullopt leaves the template's
    // "Cancel".
    StageAlert::internalShow("Apple", "Pear", "Quit", std::nullopt, true, true, false, nullptr, nullptr);
    Frames(1);
    const auto text = [](const std::string& path) { return At(kPopups + path)->GetComponent<Engine::Text>()->text; };
    EXPECT_EQ(text("StageAlert/Dialog/TxtTitle"), "Title: apple");
    EXPECT_EQ(text("StageAlert/Dialog/TxtDesc"), "pear");
    EXPECT_EQ(text("StageAlert/Dialog/BtnOk/TxtOk"), "Quit");
    EXPECT_EQ(text("StageAlert/Dialog/BtnCancel/TxtCancel"), "Cancel");
    // The buttons are reached by path, as the host presses them.
    EXPECT_TRUE(Engine::UiDriver::Click(kPopups + "StageAlert/Dialog/BtnCancel"));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(StagePopupsTest, TwoAlertsCloseTogetherAndTheOtherOnesAnswersAreReported)
{
    Load("Stack");
    StageAlert::ShowConfirm("Apple", "Pear", [this] { answers += "ok1"; }, [this] { answers += "cancel1"; });
    StageAlert::ShowConfirm("Title", "Pear", [this] { answers += "ok2"; }, [this] { answers += "cancel2"; });
    ASSERT_EQ(Alerts().size(), 2u);
    // Answering one alert takes down the other as well. Its callbacks must not run, since nobody
    // chose an answer there; the log names it by its title key instead.
    Alerts().back()->DoOk();
    EXPECT_EQ(answers, "ok2");
    EXPECT_TRUE(Alerts().empty());
    EXPECT_TRUE(stack().popupViewList().empty());
    EXPECT_TRUE(log.Contains("StageAlert Apple closed with another, its answers not run"));
}

TEST_F(StagePopupsTest, OneBusyIndicatorAtATime)
{
    for (const bool inStack : {true, false}) {
        Load(inStack ? "Stack" : "Battle");
        answers.clear();
        StageBusy::ShowBusy([this] { answers += "first"; });
        // Ignored along with its callback while the first indicator is up, so the time-out below
        // reports "first" alone.
        StageBusy::ShowBusy([this] { answers += "second"; });
        EXPECT_EQ(Engine::FindObjectsOfType<StageBusy>().size(), 1u);
        // The time-out counts unscaled time, so it runs on in a pause.
        Engine::Time::SetTimeScale(0.0f);
        Seconds(2.1);
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(answers, "first");
        EXPECT_FALSE(StageBusy::IsShown());
        EXPECT_TRUE(Engine::FindObjectsOfType<StageBusy>().empty());

        StageBusy::ShowBusy([this] { answers += "third"; });
        // Closing by hand cancels the time-out: "third" does not run even after 3 seconds. The
        // second call finds nothing open and changes nothing.
        StageBusy::CloseBusy();
        StageBusy::CloseBusy();
        Seconds(3.0);
        EXPECT_EQ(answers, "first");
        EXPECT_TRUE(Engine::FindObjectsOfType<StageBusy>().empty());
        if (inStack) {
            EXPECT_TRUE(stack().popupViewList().empty());
        }
    }
    // An indicator gone with its scene counts as not shown.
    Load("Stack");
    StageBusy::ShowBusy(nullptr);
    // The scene change takes the indicator with it without CloseBusy being called. IsShown has to
    // notice that, or the next ShowBusy would be ignored.
    Load("Battle");
    EXPECT_FALSE(StageBusy::IsShown());
    StageBusy::ShowBusy(nullptr);
    EXPECT_TRUE(StageBusy::IsShown());
}

TEST_F(StagePopupsTest, FloatingTextsEachKeepTheirOwnTime)
{
    Load("Stack");
    StageFloatStr::Show("Short");
    // Half a second apart, the texts end separately: after 0.6 more the first is 1.1 seconds old
    // and gone, the second 0.6 and still there. The 2 seconds of pause do not count, and another
    // 0.6 brings the second to 1.2.
    Seconds(0.5);
    StageFloatStr::Show("missing key");
    const std::vector<StageFloatStr*> shown = Engine::FindObjectsOfType<StageFloatStr>();
    ASSERT_EQ(shown.size(), 2u);
    // Floating texts are children of the canvas itself, even in the scene that has a popup layer.
    EXPECT_EQ(shown[0]->transform()->parent()->name(), "Canvas");
    const auto* text = shown[1]->txtStr.get();
    EXPECT_EQ(dynamic_cast<const Engine::Text*>(text)->text, "missing key");
    // The background grows by the text's size.
    const auto* bg = dynamic_cast<const Engine::RectTransform*>(shown[1]->imgTxtBg->transform());
    // 40 is the background's width without text, so it adapts to whatever string is shown.
    EXPECT_EQ(bg->size().x, 40.0f + dynamic_cast<const Engine::Text*>(text)->preferredWidth());
    Seconds(0.6);
    EXPECT_EQ(Engine::FindObjectsOfType<StageFloatStr>().size(), 1u);
    // Physics steps stop in a pause, and so does the count.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(Engine::FindObjectsOfType<StageFloatStr>().size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_TRUE(Engine::FindObjectsOfType<StageFloatStr>().empty());
}

TEST_F(StagePopupsTest, WithoutACanvasNothingOpens)
{
    Load("Empty");
    StageAlert::ShowAlert("Apple", "Pear", nullptr);
    StageBusy::ShowBusy(nullptr);
    StageFloatStr::Show("Short");
    EXPECT_TRUE(Alerts().empty());
    EXPECT_FALSE(StageBusy::IsShown());
    EXPECT_TRUE(Engine::FindObjectsOfType<StageFloatStr>().empty());
}

} // namespace
