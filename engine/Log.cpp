/*
 * Hands each log line to the registered sinks, and lets a capture object record lines through a
 * sink of its own. The info, warning and error calls all end in one write routine, which returns
 * at once when logging is off or nobody listens. Otherwise it copies the sink list and the text
 * into buffers picked by nesting depth, then calls the sinks in the order they were added. Nothing
 * locks the shared state, so calls must not overlap across threads.
 */
#include "engine/Log.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

namespace Engine {

namespace {
struct LogState {
    bool enabled = true;
    // Ids only count up, so the id of a removed sink does not match one added later.
    int nextId = 1;
    std::vector<std::pair<int, std::shared_ptr<const Debug::Sink>>> sinks;
    // Per nesting depth (a sink that logs), the sinks being walked and the line: kept, so that
    // a line allocates nothing once warm. Deques: a deeper level never moves a shallower one.
    std::deque<std::vector<std::shared_ptr<const Debug::Sink>>> walks;
    std::deque<std::string> lines;
    // Number of Write calls now running, which is also the index of the next free walk and line.
    size_t depth = 0;
};
LogState& State()
{
    static LogState state;
    return state;
}
} // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text)
{
    LogState& state = State();
    if (!state.enabled || state.sinks.empty()) {
        return;
    }
    const size_t depth = state.depth;
    // Depth grows by one at a time, so one new entry is enough to make the index valid.
    if (state.walks.size() <= depth) {
        state.walks.emplace_back();
        state.lines.emplace_back();
    }
    // A sink may remove itself while it runs: walk a copy.
    std::vector<std::shared_ptr<const Sink>>& walk = state.walks[depth];
    walk.clear();
    for (const auto& entry : state.sinks) {
        walk.push_back(entry.second);
    }
    std::string& line = state.lines[depth];
    line.assign(text);
    // Runs even when a sink throws. The walk is cleared before the depth drops, so a sink whose
    // last reference goes here may still log: it lands one level deeper, not in the vector being
    // cleared.
    struct Nesting {
        LogState& state;
        std::vector<std::shared_ptr<const Sink>>& walk;
        ~Nesting()
        {
            walk.clear();
            --state.depth;
        }
    } nesting{state, walk};
    ++state.depth;
    for (const auto& sink : walk) {
        (*sink)(level, line);
    }
}

bool Debug::IsLogEnabled() { return State().enabled; }
bool Debug::IsHeard() { return State().enabled && !State().sinks.empty(); }
void Debug::SetLogEnabled(bool enabled) { State().enabled = enabled; }

int Debug::AddSink(Sink sink)
{
    LogState& state = State();
    const int id = state.nextId++;
    state.sinks.emplace_back(id, std::make_shared<const Sink>(std::move(sink)));
    return id;
}

void Debug::RemoveSink(int id)
{
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& e) { return e.first == id; }), sinks.end());
}

LogCapture::LogCapture()
{
    _sink = Debug::AddSink([this](LogLevel level, const std::string& text) { _lines.push_back({level, text}); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

bool LogCapture::ContainsAt(LogLevel level, std::string_view text) const
{
    return std::any_of(_lines.begin(), _lines.end(),
        [&](const Line& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const
{
    // Counts matching lines, not occurrences: a line holding the text twice adds one.
    return static_cast<int>(std::count_if(
        _lines.begin(), _lines.end(), [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

int LogCapture::IndexOf(std::string_view text) const
{
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (_lines[i].text.find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine
