#pragma once
// A log line built in a buffer the thread keeps, for lines written in battle frames: once the
// buffer has grown to the longest line, building and logging one allocates nothing.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class LogLine {
public:
    LogLine();
    ~LogLine();
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;

    LogLine& operator<<(std::string_view text);
    LogLine& operator<<(const char* text) { return *this << std::string_view(text); }
    LogLine& operator<<(const std::string& text) { return *this << std::string_view(text); }
    LogLine& operator<<(char c);
    // Integers as std::to_string writes them.
    LogLine& operator<<(int64_t value);
    LogLine& operator<<(int value) { return *this << static_cast<int64_t>(value); }
    LogLine& operator<<(uint64_t value);
    LogLine& operator<<(unsigned value) { return *this << static_cast<uint64_t>(value); }
    // printf-style, for numbers with a fixed form ("%.2f").
    LogLine& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::string_view text() const { return *_text; }
    // Writes the line to the log at information level.
    void Log() const;

private:
    std::string* _text;
    bool _kept; // the thread's buffer, not one of its own (a line built while another is)
    std::string _own;
};

} // namespace Engine
