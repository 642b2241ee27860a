#include "app/Host.h"
#include "app/InputScript.h"
#include "support/EngineTest.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <fstream>

using App::InputScript;

TEST(InputScriptTest, EventsItCannotPlaceAreRefusedWithTheirNumber)
{
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"{\"frame\":1}", "not a JSON list"},
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1", "not a JSON list"},
        {"[3]", "input event 1 is not an object"},
        {"[{\"touch\":\"down\",\"x\":1,\"y\":2}]", "input event 1: \"frame\" must be a whole number"},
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
        {"[{\"frame\":1,\"touch\":\"down\",\"x\":1,\"y\":1},{\"frame\":2,\"touch\":\"down\",\"x\":1,\"y\":1}]",
            "input event 2: \"down\" while the finger is already down"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, error).has_value()) << c.script;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.script << " said: " << error;
    }
}

TEST(InputScriptTest, TheHostRefusesAScriptThatIsMissingOrBroken)
{
    std::string error;
    EXPECT_FALSE(App::ParseArguments({"--input", "/nonexistent/script.json"}, error).has_value());
    EXPECT_NE(error.find("input script not found"), std::string::npos);

    const std::string file = ::testing::TempDir() + "broken-input.json";
    std::ofstream(file) << "[{\"frame\":1,\"touch\":\"up\"}]";
    error.clear();
    EXPECT_FALSE(App::ParseArguments({"--input", file}, error).has_value());
    EXPECT_NE(error.find(file + ": input event 1"), std::string::npos) << error;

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
        script->BeforeFrame(frame);
        Frames(1);
        if (Engine::Input::touchCount() > 0) {
            const Engine::Touch t = Engine::Input::GetTouch(0);
            seen.emplace_back(static_cast<int>(frame), t.phase);
            at.push_back(t.position);
        }
    }
    const std::vector<std::pair<int, Engine::TouchPhase>> expected = {{2, Engine::TouchPhase::Began},
        {3, Engine::TouchPhase::Moved}, {4, Engine::TouchPhase::Stationary}, {5, Engine::TouchPhase::Ended}};
    EXPECT_EQ(seen, expected);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], Engine::Vector2(540.0f, 1500.0f));
    EXPECT_EQ(at[1], Engine::Vector2(540.0f, 1300.0f));
}
