// A log line built in the kept buffer reads as the same line built with strings.
#include "engine/Log.h"
#include "engine/LogLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

using namespace Engine;

namespace {

TEST(LogLineTest, ReadsAsTheLineBuiltWithStrings)
{
    struct Case {
        int64_t number;
        std::string text;
        double x;
    };
    const Case cases[] = {
        {0, "", 0.0},
        {-7, "Enemy_Charger(Clone)", -0.005},
        {std::numeric_limits<int64_t>::min(), std::string(300, 'n'), 123456.789},
        {std::numeric_limits<int64_t>::max(), "none", -1e30},
    };
    for (const Case& c : cases) {
        LogLine line;
        line << "kill " << c.number << ' ' << c.text << " at ";
        line.Format("(%.2f, %s)", c.x, c.text.c_str());
        char place[512];
        std::snprintf(place, sizeof place, "(%.2f, %s)", c.x, c.text.c_str());
        EXPECT_EQ(line.text(), "kill " + std::to_string(c.number) + " " + c.text + " at " + place);
    }
    LogLine unsignedLine;
    unsignedLine << std::numeric_limits<uint64_t>::max() << ' ' << 3u;
    EXPECT_EQ(unsignedLine.text(), std::to_string(std::numeric_limits<uint64_t>::max()) + " 3");
}

// A line built while another is (a call made for the first line logs) keeps both whole.
TEST(LogLineTest, ALineBuiltInsideAnotherLeavesItWhole)
{
    LogCapture log;
    {
        LogLine outer;
        outer << "outer " << 1;
        {
            LogLine inner;
            inner << "inner " << 2;
            inner.Log();
        }
        outer << " end";
        outer.Log();
    }
    LogLine after;
    after << "after";
    after.Log();
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "inner 2");
    EXPECT_EQ(log.lines()[1].text, "outer 1 end");
    EXPECT_EQ(log.lines()[2].text, "after");
}

} // namespace
