#pragma once
// A list of touches, button presses and waits for the host to play, read from a JSON file:
//   [{"frame": 30, "touch": "down", "x": 540, "y": 1500},
//    {"after": 1, "touch": "move", "x": 540, "y": 1300},
//    {"frame": 90, "touch": "up"},
//    {"wait": "Canvas/Skill/Card1", "timeout": 600},
//    {"after": 0, "click": "Canvas/Skill/Card1"},
//    {"wait": "scene:Main"},
//    {"after": 5, "button": "Fire1", "press": "tap"},
//    {"after": 0, "axis": "Horizontal", "value": -0.5}]
// Events play one after the other in list order. A touch or press comes at an absolute "frame"
// (from 1) or "after" a number of frames past the one in which the event above it happened; a
// late one (held up by a wait) happens at once. A touch is fed to the input before its frame
// runs; a press happens after its frame, as --click PATH@N does. A wait holds the script until an
// object is active at a path (and, if it is a button, takes presses) or until a scene is the
// loaded one; it is checked after each frame. A wait with a "timeout" that runs out fails the run.
// A named button ("Fire1") goes down, up, or down for one frame ("tap"), and a named axis takes a
// value from -1 to 1 that it holds until changed; both go to the input before their frame runs.
#include <optional>
#include <string>
#include <vector>

namespace App {

class InputScript {
public:
    enum class Kind { TouchDown, TouchMove, TouchUp, Click, WaitObject, WaitScene, ButtonDown, ButtonUp, ButtonTap, Axis };

    struct Event {
        // The absolute frame, or the frames after the event above when `relative`.
        long frame = 1;
        bool relative = false;
        Kind kind = Kind::Click;
        float x = 0.0f;
        float y = 0.0f;
        // An axis's value.
        float value = 0.0f;
        // The object path of a press or a wait, the scene name of a scene wait, or the name of a
        // button or an axis.
        std::string path;
        // Frames a wait may hold the script, counted from the event above.
        std::optional<long> timeout;
    };

    // The script, or a message that names the event it cannot place.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    // Plays `next` once this script is done; its absolute frames count from the frame in which
    // this one ended. Refused when this one leaves the finger down.
    bool Append(const InputScript& next, std::string& error);

    // Feeds the touches due by `frame` to the engine's input.
    void BeforeFrame(long frame);
    // Presses the buttons due by `frame` (printing each press as --click does) and checks the
    // waits. False when a wait ran out of time; `error()` then says which.
    bool AfterFrame(long frame);

    const std::vector<Event>& events() const { return _events; }
    bool finished() const { return _next >= _events.size(); }
    // The index of the event the script is at.
    size_t nextEvent() const { return _next; }
    const std::string& error() const { return _error; }

private:
    long DueFrame(const Event& e) const { return e.relative ? _lastFrame + e.frame : _base + e.frame; }
    void _advance(long frame);
    bool WaitIsOver(const Event& e) const;

    std::vector<Event> _events;
    size_t _next = 0;
    // The frame in which the last event happened (0 before the first).
    long _lastFrame = 0;
    // Where the absolute frames of the script being played count from.
    long _base = 0;
    // The first event of each chained script.
    std::vector<size_t> _starts;
    std::string _error;
};

} // namespace App
