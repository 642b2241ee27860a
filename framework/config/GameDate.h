#pragma once
// Wall-clock time for game logic, in whole Unix seconds (signed 32-bit), and the arithmetic of
// daily refreshes. Every zone id asked for is answered with the device's own time zone.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utility {

class GameDate {
public:
    // The id every caller passes; it is not looked up.
    static constexpr std::string_view kZoneId = "Mountain Standard Time";

    static int32_t GetUnixTime();
    static std::chrono::system_clock::time_point GetUnixDate();
    // Seconds since local midnight at `unixtime`, with the offset that holds at that moment.
    static int32_t GetZoneDayTime(std::string_view timeZoneId, int32_t unixtime);
    static int32_t GetZoneDayTime(std::string_view timeZoneId);
    // True when a refresh moment (`dailyTime` seconds after local midnight) lies between the two.
    static bool IsZoneDailyRefresh(std::string_view timeZoneId, int32_t utcTimeA, int32_t utcTimeB, int32_t dailyTime);
    // True when `now` has reached the first refresh moment after `storedTime`, the moment a daily
    // quota was last refreshed. A stored time later than now (the device clock went back) starts
    // no new day, so turning the clock back and forth grants nothing twice.
    static bool IsZoneNewRefreshDay(std::string_view timeZoneId, int32_t storedTime, int32_t now, int32_t dailyTime);
    // The first refresh moment strictly after `utcTime`.
    static int32_t GetZoneNextDailyRefreshTime(std::string_view timeZoneId, int32_t utcTime, int32_t dailyTime);
    // Local wall-clock time now, counted as seconds since 1970-01-01 00:00:00.
    static int32_t GetZoneTime(std::string_view timeZoneId);

private:
    static void _resolveZone(std::string_view timeZoneId);
    static int32_t _localOffsetNow();
    static void _reportClockBack(int32_t storedTime, int32_t now);

    static inline std::string _cacheTimeZoneId;
    static inline std::string _cacheTimeZone;
    // The latest stored time reported as ahead of the clock, so each turn back is logged once.
    static inline bool _clockBackReported = false;
    static inline int32_t _clockBackStored = 0;
};

} // namespace Utility
