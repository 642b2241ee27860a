#pragma once
// The device's calendar clock: Unix seconds, the UTC offset and the zone label. The system
// clock in play; tests put a fixed clock in its place.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class CalendarClock {
public:
    virtual ~CalendarClock() = default;
    virtual double UnixSeconds() const = 0;
    // The offset of local time from UTC at the given instant, daylight saving included.
    virtual int UtcOffsetSecondsAt(int64_t unixSeconds) const = 0;
    virtual std::string ZoneId() const = 0;
};

class SystemCalendarClock final : public CalendarClock {
public:
    double UnixSeconds() const override;
    int UtcOffsetSecondsAt(int64_t unixSeconds) const override;
    std::string ZoneId() const override;
};

class FixedCalendarClock final : public CalendarClock {
public:
    explicit FixedCalendarClock(double unixSeconds = 0.0, int utcOffsetSeconds = 0, std::string zone = "UTC")
        : _now(unixSeconds), _offset(utcOffsetSeconds), _zone(std::move(zone)) {}
    double UnixSeconds() const override { return _now; }
    int UtcOffsetSecondsAt(int64_t) const override { return _offset; }
    std::string ZoneId() const override { return _zone; }
    void Set(double unixSeconds) { _now = unixSeconds; }
    void Advance(double seconds) { _now += seconds; }
    void SetOffset(int seconds) { _offset = seconds; }

private:
    double _now;
    int _offset;
    std::string _zone;
};

class Calendar {
public:
    static double UnixSeconds();
    static int UtcOffsetSeconds();
    static int UtcOffsetSecondsAt(int64_t unixSeconds);
    static std::string ZoneId();
    static const CalendarClock& clock();
    static void SetClock(std::shared_ptr<CalendarClock> clock);
};

} // namespace Engine
