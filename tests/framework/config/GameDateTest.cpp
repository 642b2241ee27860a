#include "framework/config/GameDate.h"
#include "support/EngineTest.h"

using Utility::GameDate;

namespace {

class GameDateTest : public TestSupport::EngineTest {};

constexpr std::string_view kZone = GameDate::kZoneId;

TEST_F(GameDateTest, NextRefreshAndRefreshDaysFollowTheCurrentOffset)
{
    struct Case {
        int offset;
        int32_t t;
        int32_t next;
    };
    const Case cases[] = {
        {0, 1600000000, 1600059600},      // 2020-09-13 12:26:40 UTC -> 09-14 05:00 UTC
        {28800, 1600000000, 1600030800},  // 05:00 at +8
        {-25200, 1600000000, 1600084800}, // 05:00 at -7
        {0, 1600059600, 1600059600 + 86400}, // a refresh moment: the next one, never itself
        {0, 1600059599, 1600059600},
        {0, 0, 104400}, // a negative remainder is truncated, not floored
    };
    for (const Case& c : cases) {
        clock->SetOffset(c.offset);
        EXPECT_EQ(GameDate::GetZoneNextDailyRefreshTime(kZone, c.t, 18000), c.next) << c.t << " at " << c.offset;
    }

    struct Days {
        int32_t a;
        int32_t b;
        int32_t daily;
        bool differ;
    };
    const Days days[] = {
        {1600059599, 1600059600, 18000, true}, // one second either side of 05:00
        {1600059600, 1600145999, 18000, false}, // almost a whole refresh day apart
        {1600000000, 1600000000, 18000, false},
        {0, 1767225600, 18000, true}, // a stored 0 always counts as a new day
        {-1000, 1000, 0, false}, // truncating division puts both in day 0
    };
    clock->SetOffset(0);
    for (const Days& d : days) {
        EXPECT_EQ(GameDate::IsZoneDailyRefresh(kZone, d.a, d.b, d.daily), d.differ) << d.a << " / " << d.b;
        EXPECT_EQ(GameDate::IsZoneDailyRefresh(kZone, d.b, d.a, d.daily), d.differ) << "symmetric";
    }

    // A changed offset applies at once to old stored times: 1600059599 is 04:59:59 UTC, but
    // 05:59:59 one hour east, past that day's refresh.
    clock->SetOffset(3600);
    EXPECT_FALSE(GameDate::IsZoneDailyRefresh(kZone, 1600059599, 1600059600, 18000));
    EXPECT_TRUE(GameDate::IsZoneDailyRefresh(kZone, 1600055999, 1600056000, 18000));
}

TEST_F(GameDateTest, ANewRefreshDayStartsOnlyOnceNowIsPastTheRefreshAfterTheStoredTime)
{
    struct Case {
        int32_t stored;
        int32_t now;
        bool newDay;
    };
    const Case cases[] = {
        {1600059599, 1600059600, true},  // the refresh moment itself is the new day
        {1600059600, 1600145999, false}, // within one refresh day
        {0, 1767225600, true},           // never refreshed
        {1600059600, 1600059599, false}, // the clock went back across a refresh
        {1767226000, 1767100000, false}, // back by more than a day
    };
    clock->SetOffset(0);
    for (const Case& c : cases) {
        EXPECT_EQ(GameDate::IsZoneNewRefreshDay(kZone, c.stored, c.now, 18000), c.newDay) << c.stored << " -> " << c.now;
    }
    EXPECT_EQ(log.Count("GameDate the clock went back"), 2);
    // The same turn back asked again is not logged again.
    GameDate::IsZoneNewRefreshDay(kZone, 1767226000, 1767100000, 18000);
    EXPECT_EQ(log.Count("GameDate the clock went back"), 2);
}

// A zone whose offset moves from +1 h to +2 h at a given instant (daylight saving).
class SummerClock final : public Engine::CalendarClock {
public:
    explicit SummerClock(double now) : _now(now) {}
    double UnixSeconds() const override { return _now; }
    int UtcOffsetSecondsAt(int64_t t) const override { return t < kSwitch ? 3600 : 7200; }
    std::string ZoneId() const override { return "Europe/Test"; }
    static constexpr int64_t kSwitch = 1600000000;

private:
    double _now;
};

TEST_F(GameDateTest, DayTimeUsesTheOffsetAtTheInstantWhileRefreshesUseTheOffsetNow)
{
    Engine::Calendar::SetClock(std::make_shared<SummerClock>(1600000000.0 + 86400.0));
    // 1599999999 is 12:26:39 UTC, at +1 h; 1600000000 is 12:26:40 UTC, at +2 h.
    EXPECT_EQ(GameDate::GetZoneDayTime(kZone, 1599999999), 13 * 3600 + 26 * 60 + 39);
    EXPECT_EQ(GameDate::GetZoneDayTime(kZone, 1600000000), 14 * 3600 + 26 * 60 + 40);
    // The current offset (+2 h) for both: 02:59:59 UTC is 04:59:59 local, before the refresh.
    const int32_t beforeRefresh = 1599965999; // 2020-09-13 02:59:59 UTC
    EXPECT_EQ(GameDate::GetZoneNextDailyRefreshTime(kZone, beforeRefresh, 18000), beforeRefresh + 1);
    EXPECT_EQ(GameDate::GetZoneTime(kZone), 1600086400 + 7200);
}

TEST_F(GameDateTest, UnixTimeTruncatesTowardZero)
{
    clock->Set(1600000000.9);
    EXPECT_EQ(GameDate::GetUnixTime(), 1600000000);
    clock->Set(-1.5);
    EXPECT_EQ(GameDate::GetUnixTime(), -1);
    clock->Set(1e12); // beyond 2038: held at the limit instead of overflowing
    EXPECT_EQ(GameDate::GetUnixTime(), INT32_MAX);
}

TEST_F(GameDateTest, AnyZoneIdGivesTheDeviceZoneAndIsLoggedOncePerChange)
{
    clock->SetOffset(28800);
    const int32_t t = 1600000000;
    const int32_t other = GameDate::GetZoneNextDailyRefreshTime("Pacific/Nowhere", t, 18000);
    EXPECT_EQ(GameDate::GetZoneNextDailyRefreshTime(kZone, t, 18000), other);
    GameDate::GetZoneDayTime(kZone, t);
    GameDate::IsZoneDailyRefresh(kZone, t, t, 18000);
    EXPECT_EQ(log.Count("zone name UTC replace zone Mountain Standard Time"), 1);
    EXPECT_EQ(log.Count("zone name UTC replace zone Pacific/Nowhere"), 1);
}

} // namespace
