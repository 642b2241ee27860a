#pragma once
// A timed list of touches and button presses for the host to play, read from a JSON file:
//   [{"frame": 30, "touch": "down", "x": 540, "y": 1500},
//    {"frame": 31, "touch": "move", "x": 540, "y": 1300},
//    {"frame": 90, "touch": "up"},
//    {"frame": 120, "click": "Canvas/Skill/Card1"}]
// Frames count from 1. A touch is fed to the input before its frame runs; a press happens after
// its frame, as --click PATH@N does. Events come in the order of their frames.
#include <optional>
#include <string>
#include <vector>

namespace App {

class InputScript {
public:
    enum class Kind { TouchDown, TouchMove, TouchUp, Click };

    struct Event {
        long frame = 1;
        Kind kind = Kind::Click;
        float x = 0.0f;
        float y = 0.0f;
        // The object path of a press.
        std::string path;
    };

    // The script, or a message that names the event it cannot place.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    // Feeds the touches of `frame` to the engine's input.
    void BeforeFrame(long frame);
    // Presses the buttons of `frame`; prints each press as --click does.
    void AfterFrame(long frame);

    const std::vector<Event>& events() const { return _events; }

private:
    std::vector<Event> _events;
    size_t _nextTouch = 0;
    size_t _nextClick = 0;
};

} // namespace App
