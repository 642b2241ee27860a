/*
 * Turns the engine calendar's time and UTC offset into 32-bit seconds and answers daily-refresh
 * questions from them. The zone id reaches only a cached name and a log line; every offset is the
 * device's own. Time of day uses the offset in force at the given moment, while the refresh
 * methods apply the current offset to all their times. The remembered zone and clock-back report
 * are static state, shared by all callers.
 */
#include "framework/config/GameDate.h"

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"

#include <cmath>
#include <limits>

namespace Utility {

namespace {
constexpr int32_t kDaySeconds = 86400;

// Saved times are 32-bit; sums near the limit wrap as the save format's arithmetic does,
// instead of overflowing.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// The remainder takes the sign of its operand, so times before 1970 are shifted up a day: -1 gives
// 86399, not -1.
int32_t SecondsOfDay(int64_t localSeconds)
{
    const int64_t r = localSeconds % kDaySeconds;
    return static_cast<int32_t>(r < 0 ? r + kDaySeconds : r);
}
} // namespace

int32_t GameDate::GetUnixTime()
{
    const double seconds = std::trunc(Engine::Calendar::UnixSeconds());
    // Written as a negated comparison so that NaN takes this branch too and never reaches the
    // cast.
    if (!(seconds >= std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (seconds > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(seconds);
}

std::chrono::system_clock::time_point GameDate::GetUnixDate()
{
    const std::chrono::duration<double> since(Engine::Calendar::UnixSeconds());
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

void GameDate::_resolveZone(std::string_view timeZoneId)
{
    // An empty cached name counts as unresolved, so the engine is asked again even for the same
    // id.
    if (timeZoneId == _cacheTimeZoneId && !_cacheTimeZone.empty()) {
        return;
    }
    _cacheTimeZone = Engine::Calendar::ZoneId();
    _cacheTimeZoneId = std::string(timeZoneId);
    Engine::Debug::Log("zone name " + _cacheTimeZone + " replace zone " + _cacheTimeZoneId);
}

int32_t GameDate::_localOffsetNow() { return Engine::Calendar::UtcOffsetSeconds(); }

int32_t GameDate::GetZoneDayTime(std::string_view timeZoneId, int32_t unixtime)
{
    _resolveZone(timeZoneId);
    const int64_t local = static_cast<int64_t>(unixtime) + Engine::Calendar::UtcOffsetSecondsAt(unixtime);
    return SecondsOfDay(local);
}

int32_t GameDate::GetZoneDayTime(std::string_view timeZoneId) { return GetZoneDayTime(timeZoneId, GetUnixTime()); }

bool GameDate::IsZoneDailyRefresh(std::string_view timeZoneId, int32_t utcTimeA, int32_t utcTimeB, int32_t dailyTime)
{
    _resolveZone(timeZoneId);
    const int64_t offset = _localOffsetNow();
    // Truncating division, as the saved refresh days were always computed.
    const int32_t dayA = Wrap(utcTimeA + offset - dailyTime) / kDaySeconds;
    const int32_t dayB = Wrap(utcTimeB + offset - dailyTime) / kDaySeconds;
    return dayA != dayB;
}

bool GameDate::IsZoneNewRefreshDay(std::string_view timeZoneId, int32_t storedTime, int32_t now, int32_t dailyTime)
{
    // Equal times pass this test and then compare as the same day, so the answer is still false.
    if (now < storedTime) {
        _resolveZone(timeZoneId);
        _reportClockBack(storedTime, now);
        return false;
    }
    return IsZoneDailyRefresh(timeZoneId, storedTime, now, dailyTime);
}

void GameDate::_reportClockBack(int32_t storedTime, int32_t now)
{
    // Only a stored time later than the last reported one logs again: after 500 was reported, 400
    // is silent and 600 is logged.
    if (_clockBackReported && storedTime <= _clockBackStored) {
        return;
    }
    // The flag is set just below, so the reset is registered once until shutdown clears it.
    if (!_clockBackReported) {
        Engine::AtRuntimeShutdown([] { _clockBackReported = false; });
    }
    _clockBackReported = true;
    _clockBackStored = storedTime;
    Engine::Debug::LogWarning("GameDate the clock went back: now " + std::to_string(now) + " is before the stored " +
        std::to_string(storedTime) + ", no new refresh day");
}

int32_t GameDate::GetZoneNextDailyRefreshTime(std::string_view timeZoneId, int32_t utcTime, int32_t dailyTime)
{
    _resolveZone(timeZoneId);
    const int64_t offset = _localOffsetNow();
    // r is the time since the last refresh moment. With offset 0, dailyTime 18000 and utcTime
    // 100000, r is 82000 and the result 104400, which is 18000 into the next day. Exactly on a
    // refresh moment r is 0, so the answer is a full day later.
    const int32_t r = Wrap(utcTime + offset - dailyTime) % kDaySeconds;
    return Wrap(static_cast<int64_t>(utcTime) - r + kDaySeconds);
}

int32_t GameDate::GetZoneTime(std::string_view timeZoneId)
{
    _resolveZone(timeZoneId);
    return Wrap(static_cast<int64_t>(GetUnixTime()) + _localOffsetNow());
}

} // namespace Utility
