#pragma once
// The engine log: info, warning and error lines, switched on and off as a whole.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static bool IsLogEnabled();
    // True when a line written now reaches a sink: battle code skips building lines nobody reads.
    static bool IsHeard();
    static void SetLogEnabled(bool enabled);

    // Sinks receive every line written while the log is enabled; the returned id removes it.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records the log for a test; lines still go to the other sinks.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    bool ContainsAt(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    int IndexOf(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _sink = 0;
};

} // namespace Engine
