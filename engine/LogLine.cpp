/*
 * Builds a line piece by piece in a string that outlives it, one per thread, then passes it to the
 * log. The first line alive on a thread claims that string; one started meanwhile falls back to
 * its own.
 */
#include "engine/LogLine.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace Engine {

namespace {
struct KeptBuffer {
    std::string text;
    bool inUse = false;
};

KeptBuffer& Kept()
{
    thread_local KeptBuffer buffer;
    return buffer;
}
} // namespace

LogLine::LogLine()
{
    KeptBuffer& kept = Kept();
    _kept = !kept.inUse;
    if (_kept) {
        kept.inUse = true;
        // Clearing keeps the capacity, which is what later lines reuse.
        kept.text.clear();
        _text = &kept.text;
    } else {
        _text = &_own;
    }
}

LogLine::~LogLine()
{
    if (_kept) {
        // The flag belongs to the calling thread, so a line must end on the thread that began it.
        Kept().inUse = false;
    }
}

LogLine& LogLine::operator<<(std::string_view text)
{
    _text->append(text);
    return *this;
}

LogLine& LogLine::operator<<(char c)
{
    _text->push_back(c);
    return *this;
}

LogLine& LogLine::operator<<(int64_t value)
{
    // The longest 64-bit value takes 20 characters, sign included.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    _text->append(buf, end);
    return *this;
}

LogLine& LogLine::operator<<(uint64_t value)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    _text->append(buf, end);
    return *this;
}

LogLine& LogLine::Format(const char* format, ...)
{
    char buf[128];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) {
        return *this;
    }
    if (static_cast<size_t>(n) < sizeof buf) {
        _text->append(buf, static_cast<size_t>(n));
        return *this;
    }
    // Longer than the stack buffer: written straight into the line.
    const size_t at = _text->size();
    // The extra character is room for vsnprintf's terminator, trimmed off below.
    _text->resize(at + static_cast<size_t>(n) + 1);
    // The first pass used up the arguments, so they are started again.
    va_start(args, format);
    std::vsnprintf(_text->data() + at, static_cast<size_t>(n) + 1, format, args);
    va_end(args);
    _text->resize(at + static_cast<size_t>(n));
    return *this;
}

void LogLine::Log() const { Debug::Log(*_text); }

} // namespace Engine
