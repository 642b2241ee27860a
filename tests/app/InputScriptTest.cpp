/*
 * Tests input scripts from three sides: what the parser and the host's options refuse, how a
 * parsed script drives the engine frame by frame, and how a real host process ends when a wait
 * times out. The playing tests share one order of calls: BeforeFrame, one engine frame, a look at
 * the input, and, where waits, clicks or chains matter, AfterFrame, which returns false once the
 * script has given up. Frame numbers passed to a script start at 1.
 */
#include "app/Host.h"
#include "app/InputScript.h"
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using App::InputScript;

TEST(InputScriptTest, EventsItCannotPlaceAreRefusedWithTheirNumber)
{
    struct Case {
        // A piece of the expected message, not all of it, so several cases can share one wording
        // and only some pin the event number.
        const char* script;
        const char* says;
    };
    // Event numbers in messages start at 1 and waits count as events: a wait followed by a stray
    // "up" blames event 2. The finger's state is followed from event to event while parsing, so
    // "move" or "up" without an earlier "down", and a second "down", are refused before anything
    // is played.
    const Case cases[] = {
        {"{\"frame\":1}", "not a JSON list"},
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1", "not a JSON list"},
        {"[3]", "input event 1 is not an object"},
        {"[{\"touch\":\"down\",\"x\":1,\"y\":2}]", "input event 1 needs exactly one of \"frame\" and \"after\""},
        {"[{\"frame\":1,\"after\":1,\"click\":\"A\"}]", "exactly one of \"frame\" and \"after\""},
        {"[{\"after\":-1,\"click\":\"A\"}]", "\"after\" must be a whole number of frames from 0"},
        {"[{\"wait\":\"\"}]", "\"wait\" must be an object path or scene:<name>"},
        {"[{\"wait\":\"scene:\"}]", "\"wait\" must be an object path"},
        {"[{\"wait\":3}]", "\"wait\" must be an object path"},
        {"[{\"wait\":\"A\",\"frame\":3}]", "a wait takes no \"frame\" or \"after\""},
        {"[{\"wait\":\"A\",\"timeout\":0}]", "\"timeout\" must be a whole number of frames from 1"},
        {"[{\"wait\":\"A\",\"click\":\"A\"}]", "exactly one of"},
        {"[{\"frame\":0,\"click\":\"Canvas/A\"}]", "\"frame\" must be a whole number from 1"},
        {"[{\"frame\":2.5,\"click\":\"Canvas/A\"}]", "\"frame\" must be a whole number"},
        {"[{\"frame\":5,\"click\":\"A\"},{\"frame\":4,\"click\":\"B\"}]", "input event 2 comes before"},
        {"[{\"frame\":1}]", "exactly one of"},
        {"[{\"frame\":1,\"click\":\"A\",\"touch\":\"up\"}]", "exactly one of"},
        {"[{\"frame\":1,\"click\":\"\"}]", "must be an object path"},
        {"[{\"frame\":1,\"touch\":\"tap\",\"x\":1,\"y\":1}]", "must be \"down\", \"move\" or \"up\""},
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1}]", "needs \"x\" and \"y\""},
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":\"2\"}]", "needs \"x\" and \"y\""},
        {"[{\"frame\":1,\"touch\":\"move\",\"x\":1,\"y\":1}]", "while the finger is up"},
        {"[{\"frame\":1,\"touch\":\"up\"}]", "while the finger is up"},
        {"[{\"wait\":\"A\"},{\"after\":1,\"touch\":\"up\"}]", "input event 2: \"up\" while the finger is up"},
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":1},{\"frame\":2,\"touch\":\"down\",\"x\":1,\"y\":1}]",
            "input event 2: \"down\" while the finger is already down"},
        {"[{\"frame\":1,\"button\":\"Fire1\"}]", "\"press\" must be \"tap\", \"down\" or \"up\""},
        {"[{\"frame\":1,\"button\":\"Fire1\",\"press\":\"hold\"}]", "\"press\" must be"},
        {"[{\"frame\":1,\"button\":\"\",\"press\":\"tap\"}]", "\"button\" must be a button name"},
        {"[{\"button\":\"Fire1\",\"press\":\"tap\"}]", "exactly one of \"frame\" and \"after\""},
        {"[{\"frame\":1,\"axis\":\"Horizontal\",\"value\":1.5}]", "input event 1: an axis needs a \"value\" from -1 to 1"},
        {"[{\"frame\":1,\"axis\":\"Horizontal\"}]", "an axis needs a \"value\""},
        {"[{\"frame\":1,\"axis\":\"Horizontal\",\"value\":\"1\"}]", "an axis needs a \"value\""},
        {"[{\"frame\":1,\"axis\":\"Horizontal\",\"value\":0,\"button\":\"Fire1\"}]", "exactly one of"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, error).has_value()) << c.script;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.script << " said: " << error;
    }
}

TEST(InputScriptTest, TheHostRefusesAScriptThatIsMissingOrBroken)
{
    std::string error;
    // The script is read while the arguments are parsed, so a bad one is refused before a run
    // begins.
    EXPECT_FALSE(App::ParseArguments({"--input", "/nonexistent/script.json"}, error).has_value());
    EXPECT_NE(error.find("input script not found"), std::string::npos);

    const std::string file = ::testing::TempDir() + "broken-input.json";
    // Well-formed JSON that breaks an event rule: the finger goes up without having gone down. The
    // message must then carry the file's path in front of the event number.
    std::ofstream(file) << "[{\"frame\":1,\"touch\":\"up\"}]";
    error.clear();
    EXPECT_FALSE(App::ParseArguments({"--input", file}, error).has_value());
    EXPECT_NE(error.find(file + ": input event 1"), std::string::npos) << error;

    // A negative number, a word, a fraction and a number too large to be accepted.
    for (const char* bad : {"-1", "x", "1.5", "999999999999"}) {
        error.clear();
        EXPECT_FALSE(App::ParseArguments({"--calendar-start", bad}, error).has_value()) << bad;
    }
    const auto ok = App::ParseArguments({"--calendar-start", "1767225600"}, error);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->calendarStart, 1767225600);
}

class InputScriptPlayTest : public TestSupport::EngineTest {};

TEST_F(InputScriptPlayTest, TouchesReachTheInputInTheirFrame)
{
    std::string error;
    auto script = InputScript::Parse("[{\"frame\":2,\"touch\":\"down\",\"x\":540,\"y\":1500},"
                                     "{\"frame\":3,\"touch\":\"move\",\"x\":540,\"y\":1300},"
                                     "{\"frame\":5,\"touch\":\"up\"}]",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    std::vector<std::pair<int, Engine::TouchPhase>> seen;
    std::vector<Engine::Vector2> at;
    for (long frame = 1; frame <= 6; ++frame) {
        // Must come before the engine frame: an event for frame 2 has to be visible in the input
        // during frame 2, not one frame later.
        script->BeforeFrame(frame);
        Frames(1);
        // Frames without a touch add nothing, so the list also proves that frames 1 and 6 had
        // none.
        if (Engine::Input::touchCount() > 0) {
            const Engine::Touch t = Engine::Input::GetTouch(0);
            seen.emplace_back(static_cast<int>(frame), t.phase);
            at.push_back(t.position);
        }
    }
    // Frame 4 has no event, yet the finger is still down and reports Stationary. The "up" of frame
    // 5 still shows as a touch in that frame, with phase Ended, and is gone in frame 6.
    const std::vector<std::pair<int, Engine::TouchPhase>> expected = {{2, Engine::TouchPhase::Began},
        {3, Engine::TouchPhase::Moved}, {4, Engine::TouchPhase::Stationary}, {5, Engine::TouchPhase::Ended}};
    EXPECT_EQ(seen, expected);
    // The comparison above does not stop the test when it fails, so the size is checked before
    // indexing.
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], Engine::Vector2(540.0f, 1500.0f));
    EXPECT_EQ(at[1], Engine::Vector2(540.0f, 1300.0f));
}

TEST_F(InputScriptPlayTest, ButtonsAndAxesReachTheInputInTheirFrameAndHold)
{
    std::string error;
    // The last event has "after" 0 and so shares the frame of the event before it: the axis
    // returns to 0 in frame 6, together with the button's "up".
    auto script = InputScript::Parse("[{\"frame\":2,\"button\":\"Fire1\",\"press\":\"tap\"},"
                                     "{\"frame\":3,\"axis\":\"Horizontal\",\"value\":-0.5},"
                                     "{\"frame\":4,\"button\":\"Fire1\",\"press\":\"down\"},"
                                     "{\"frame\":6,\"button\":\"Fire1\",\"press\":\"up\"},"
                                     "{\"after\":0,\"axis\":\"Horizontal\",\"value\":0}]",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    std::string seen;
    for (long frame = 1; frame <= 7; ++frame) {
        script->BeforeFrame(frame);
        Frames(1);
        // One word per frame: its number, v for pressed in this frame, b for held, ^ for released
        // in this frame, then x and the first four characters of the axis value, so -0.500000
        // becomes -0.5.
        seen += std::to_string(frame) + (Engine::Input::GetButtonDown("Fire1") ? "v" : "") +
            (Engine::Input::GetButton("Fire1") ? "b" : "") + (Engine::Input::GetButtonUp("Fire1") ? "^" : "") + "x" +
            std::to_string(Engine::Input::GetAxis("Horizontal")).substr(0, 4) + " ";
    }
    // The tap is down in frame 2 and up in frame 3. The "down" of frame 4 holds through frame 5
    // without a second v, and the axis keeps -0.5 from frame 3 until it is set again in frame 6.
    EXPECT_EQ(seen, "1x0.00 2vbx0.00 3^x-0.5 4vbx-0.5 5bx-0.5 6^x0.00 7x0.00 ");
    // The input is reached through static calls rather than an object of this test, so the test
    // lets go of it at the end.
    Engine::Input::ReleaseAll();
}

TEST_F(InputScriptPlayTest, AWaitHoldsTheScriptUntilTheButtonTakesPressesAndTheNextEventsCountFromThere)
{
    std::string error;
    // The timeout of 50 is longer than the 16 frames played, so this wait can end only by being
    // met.
    auto script = InputScript::Parse("[{\"wait\":\"Canvas/Ok\",\"timeout\":50},"
                                     "{\"after\":0,\"click\":\"Canvas/Ok\"},"
                                     "{\"after\":2,\"touch\":\"down\",\"x\":10,\"y\":20},"
                                     "{\"frame\":3,\"touch\":\"up\"}]",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    Engine::GameObject* ok = Engine::GameObject::Create("Ok");
    ok->transform()->SetParent(canvas->transform());
    auto* button = ok->AddComponent<Engine::Button>();
    // The button exists from the start but is hidden, so finding the path alone must not end the
    // wait.
    ok->SetActive(false);
    long pressedAfter = 0;
    button->onClick.AddListener([&] { pressedAfter = Engine::Time::frameCount(); });

    std::vector<std::pair<long, Engine::TouchPhase>> touches;
    for (long frame = 1; frame <= 16; ++frame) {
        // Shown after frame 5, takes presses after frame 8.
        if (frame == 6) {
            ok->SetActive(true);
            // Shown but not yet interactable: from frame 6 to frame 8 the wait has to go on.
            button->interactable = false;
        }
        if (frame == 9) {
            button->interactable = true;
        }
        script->BeforeFrame(frame);
        Frames(1);
        if (Engine::Input::touchCount() > 0) {
            touches.emplace_back(frame, Engine::Input::GetTouch(0).phase);
        }
        ASSERT_TRUE(script->AfterFrame(frame)) << script->error();
    }
    // Frame 9 is the first in which the button is both active and interactable, and "after" 0 puts
    // the click in the frame where the wait ends. A smaller number would mean that the wait ended
    // too early.
    EXPECT_EQ(pressedAfter, 9);
    // Two frames after the press; the "up" of frame 3 is late and comes at once after it.
    ASSERT_GE(touches.size(), 2u);
    // 9 + 2 = 11 for the "down". The late "up" gets frame 12, not 11, so the touch is seen to
    // begin before it ends.
    EXPECT_EQ(touches[0], std::make_pair(11L, Engine::TouchPhase::Began));
    EXPECT_EQ(touches[1], std::make_pair(12L, Engine::TouchPhase::Ended));
    EXPECT_TRUE(script->finished());
}

TEST_F(InputScriptPlayTest, AWaitForASceneEndsWhenItIsLoadedAndATimedOutWaitNamesItsEvent)
{
    std::string error;
    // The first click names an object that does not exist; the script must carry on past it to the
    // waits.
    auto script = InputScript::Parse("[{\"frame\":2,\"click\":\"Nowhere\"},"
                                     "{\"wait\":\"scene:SceneB\"},"
                                     "{\"wait\":\"Canvas/Never\",\"timeout\":3}]",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    Engine::SceneManager::LoadScene("SceneA");
    // Declared outside the loop because the frame at which the script gave up is read afterwards.
    // It counts from 0, so the script is handed frame + 1.
    long frame = 0;
    for (; frame < 10; ++frame) {
        script->BeforeFrame(frame + 1);
        Frames(1);
        if (frame + 1 == 4) {
            Engine::SceneManager::LoadScene("SceneB");
        }
        if (!script->AfterFrame(frame + 1)) {
            break;
        }
    }
    // SceneB came after frame 4; three frames later the second wait gives up.
    EXPECT_EQ(frame + 1, 7);
    EXPECT_EQ(script->error(), "input event 3: waited 3 frames for Canvas/Never");
    // This index counts from 0 while the message counts from 1: both mean the third event, which
    // stays the next one because its wait was never met.
    EXPECT_EQ(script->nextEvent(), 2u);
}

TEST(InputScriptHostTest, ARunWhoseWaitTimesOutEndsWithExitCode2)
{
    // Per process: the test's own run and the whole program's run may go at once.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("input-timeout-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "wait.json") << "[{\"wait\":\"Canvas/NoSuchButton\",\"timeout\":5}]";
    // Runs the built host as its own process, since the exit code is what is tested. Standard
    // output and standard error go to separate files, so the message can be looked for in the
    // error stream alone.
    const std::string command = std::string(QV_HOST_BINARY) + " --assets " + TestSupport::DemoAssetsPath().string() +
        " --save-dir " + (dir / "save").string() + " --seconds 5 --calendar-start 1767225600 --seed 1 --input " +
        (dir / "wait.json").string() + " >" + (dir / "log.txt").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    // The exit status has a meaning only if the process ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir / "err.txt");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("input event 1: waited 5 frames for Canvas/NoSuchButton"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

TEST_F(InputScriptPlayTest, AChainedScriptCountsItsFramesFromTheEndOfTheOneBefore)
{
    std::string error;
    auto first = InputScript::Parse("[{\"frame\":3,\"click\":\"Nowhere\"}]", error);
    const auto second = InputScript::Parse("[{\"frame\":2,\"touch\":\"down\",\"x\":1,\"y\":1}]", error);
    // Both results are optional and are dereferenced below, so a failed parse has to stop the test
    // here.
    ASSERT_TRUE(first && second) << error;
    ASSERT_TRUE(first->Append(*second, error)) << error;
    long downIn = 0;
    // Ends with the first frame that shows a touch; if none comes, downIn stays 0 and the
    // comparison below fails.
    for (long frame = 1; frame <= 8 && downIn == 0; ++frame) {
        first->BeforeFrame(frame);
        Frames(1);
        if (Engine::Input::touchCount() > 0) {
            downIn = frame;
        }
        ASSERT_TRUE(first->AfterFrame(frame));
    }
    // The first script ends with its event in frame 3, and frame 2 of the second counts from
    // there: 3 + 2 = 5.
    EXPECT_EQ(downIn, 5);

    // The finger would stay down across the join.
    const auto held = InputScript::Parse("[{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":1}]", error);
    // A copy, so that the same script can be both the chain and the part appended to it.
    auto chain = held;
    EXPECT_FALSE(chain->Append(*held, error));
    EXPECT_NE(error.find("ends with the finger down"), std::string::npos);
}
