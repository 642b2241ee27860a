/*
 * Static calendar calls go to one process-wide clock object, created on first use and reading the
 * operating system. SetClock swaps that object, so later calls answer from the replacement. The
 * current offset takes two steps, the time first and then the offset at that time.
 */
#include "engine/Calendar.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Engine {

double SystemCalendarClock::UnixSeconds() const
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int SystemCalendarClock::UtcOffsetSecondsAt(int64_t unixSeconds) const
{
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::string SystemCalendarClock::ZoneId() const
{
    // A non-empty TZ is returned as written; otherwise the label is the local zone's abbreviation
    // at this moment.
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        return tz;
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_zone ? local.tm_zone : "UTC";
}

namespace {
std::shared_ptr<CalendarClock>& Current()
{
    // Never deleted, so calls made during static destruction still find a clock.
    static std::shared_ptr<CalendarClock>* clock = new std::shared_ptr<CalendarClock>(std::make_shared<SystemCalendarClock>());
    return *clock;
}
} // namespace

double Calendar::UnixSeconds() { return Current()->UnixSeconds(); }
int Calendar::UtcOffsetSeconds() { return Current()->UtcOffsetSecondsAt(static_cast<int64_t>(UnixSeconds())); }
int Calendar::UtcOffsetSecondsAt(int64_t unixSeconds) { return Current()->UtcOffsetSecondsAt(unixSeconds); }
std::string Calendar::ZoneId() { return Current()->ZoneId(); }
const CalendarClock& Calendar::clock() { return *Current(); }
void Calendar::SetClock(std::shared_ptr<CalendarClock> clock)
{
    // Null puts a new system clock back, so Current() never holds null.
    Current() = clock ? std::move(clock) : std::make_shared<SystemCalendarClock>();
}

} // namespace Engine
