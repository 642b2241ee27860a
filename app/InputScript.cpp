/*
 * Turns a JSON list of input events into a script and plays it around the frames of a run. Parsing
 * checks the events in list order and stops at the first bad one, with a text that gives its place
 * in the list. Playback moves one cursor that both frame calls share: BeforeFrame takes it over
 * touches, buttons and axes, AfterFrame over clicks and waits, and each stops at an event that
 * belongs to the other. So both calls are needed for each frame, BeforeFrame first, with rising
 * frame numbers.
 */
#include "app/InputScript.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace App {

namespace {
// The one finger of the touch stick.
constexpr int kFinger = 0;

// A wait target that starts with this names a scene, so an object path with the same start cannot
// be waited for.
constexpr const char* kScenePrefix = "scene:";

// Reads a whole number from `least` up to a fixed cap; on failure `out` keeps its value.
bool ReadFrames(const Engine::Json& value, long least, long& out)
{
    // The cap fits a 32-bit long, so the cast below loses nothing and there is room to add the
    // frame of an earlier event.
    if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > 100000000) {
        return false;
    }
    out = static_cast<long>(value.get<long long>());
    return true;
}

// False for a missing key, a value that is no number or one beyond a million either way; `out` is
// then left alone. Negative and fractional pixels pass.
bool ReadCoordinate(const Engine::Json& event, const char* key, float& out)
{
    const auto it = event.find(key);
    if (it == event.end() || !it->is_number()) {
        return false;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) {
        return false;
    }
    out = static_cast<float>(v);
    return true;
}
} // namespace

// Two things carry over from event to event: whether the finger is down, and the last absolute
// frame. `error` is written only on failure, and an empty list gives a script that is finished
// from the start.
std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error)
{
    const Engine::Json doc = Engine::ParseJson(text);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "the input script is not a JSON list of events";
        return std::nullopt;
    }
    InputScript script;
    bool fingerDown = false;
    long lastFrame = 1;
    for (size_t i = 0; i < doc.size(); ++i) {
        const Engine::Json& e = doc[i];
        const std::string where = "input event " + std::to_string(i + 1);
        if (!e.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        const auto touch = e.find("touch");
        const auto click = e.find("click");
        const auto wait = e.find("wait");
        const auto button = e.find("button");
        const auto axis = e.find("axis");
        // Each comparison counts as 0 or 1, so the sum is the number of keys present: an event
        // with both "touch" and "click" gives 2 and is refused, as is one with none.
        if ((touch != e.end()) + (click != e.end()) + (wait != e.end()) + (button != e.end()) + (axis != e.end()) != 1) {
            error = where + " needs exactly one of \"touch\", \"click\", \"wait\", \"button\" and \"axis\"";
            return std::nullopt;
        }
        const auto frame = e.find("frame");
        const auto after = e.find("after");
        Event event;
        if (wait != e.end()) {
            if (frame != e.end() || after != e.end()) {
                error = where + ": a wait takes no \"frame\" or \"after\"";
                return std::nullopt;
            }
            const std::string target = wait->is_string() ? wait->get<std::string>() : "";
            // rfind from position 0 tests only the start: "scene:Main" becomes a scene wait for
            // "Main", while "Canvas/scene:Main" stays an object path. A wait that is no string
            // turns into an empty target and fails the check below, as a bare "scene:" does.
            const bool scene = target.rfind(kScenePrefix, 0) == 0;
            event.kind = scene ? Kind::WaitScene : Kind::WaitObject;
            event.path = scene ? target.substr(std::string_view(kScenePrefix).size()) : target;
            if (event.path.empty()) {
                error = where + ": \"wait\" must be an object path or scene:<name>";
                return std::nullopt;
            }
            // Without a timeout the wait may hold the script for as long as the run lasts.
            if (const auto timeout = e.find("timeout"); timeout != e.end()) {
                long frames = 0;
                if (!ReadFrames(*timeout, 1, frames)) {
                    error = where + ": \"timeout\" must be a whole number of frames from 1";
                    return std::nullopt;
                }
                event.timeout = frames;
            }
            script._events.push_back(std::move(event));
            continue;
        }
        // The two sides are equal both when neither key is there and when both are, so one test
        // refuses either case.
        if ((frame == e.end()) == (after == e.end())) {
            error = where + " needs exactly one of \"frame\" and \"after\"";
            return std::nullopt;
        }
        if (frame != e.end() && !ReadFrames(*frame, 1, event.frame)) {
            error = where + ": \"frame\" must be a whole number from 1";
            return std::nullopt;
        }
        // Zero is allowed here: a click with "after" 0 can follow a touch or a finished wait
        // within the same frame.
        if (after != e.end() && !ReadFrames(*after, 0, event.frame)) {
            error = where + ": \"after\" must be a whole number of frames from 0";
            return std::nullopt;
        }
        event.relative = after != e.end();
        if (!event.relative) {
            // Only absolute frames are compared, and equal ones pass. Relative events do not
            // count: frame 30, then after 100, then frame 40 is accepted, and the last one plays
            // late, in frame 130.
            if (event.frame < lastFrame) {
                error = where + " comes before the event above it (frame " + std::to_string(event.frame) + " < " +
                    std::to_string(lastFrame) + ")";
                return std::nullopt;
            }
            lastFrame = event.frame;
        }
        if (button != e.end()) {
            const auto press = e.find("press");
            // A missing or non-string "press" becomes empty and ends in the error branch below.
            const std::string how = press != e.end() && press->is_string() ? press->get<std::string>() : "";
            if (!button->is_string() || button->get<std::string>().empty()) {
                error = where + ": \"button\" must be a button name";
                return std::nullopt;
            }
            if (how == "tap") {
                event.kind = Kind::ButtonTap;
            } else if (how == "down") {
                event.kind = Kind::ButtonDown;
            } else if (how == "up") {
                event.kind = Kind::ButtonUp;
            } else {
                error = where + ": \"press\" must be \"tap\", \"down\" or \"up\"";
                return std::nullopt;
            }
            event.path = button->get<std::string>();
            script._events.push_back(std::move(event));
            continue;
        }
        if (axis != e.end()) {
            const auto value = e.find("value");
            if (!axis->is_string() || axis->get<std::string>().empty()) {
                error = where + ": \"axis\" must be an axis name";
                return std::nullopt;
            }
            // The range is tested as a negated "inside", so a value for which both comparisons are
            // false, such as NaN, is refused too.
            if (value == e.end() || !value->is_number() || !(value->get<double>() >= -1.0 && value->get<double>() <= 1.0)) {
                error = where + ": an axis needs a \"value\" from -1 to 1";
                return std::nullopt;
            }
            event.kind = Kind::Axis;
            event.path = axis->get<std::string>();
            event.value = value->get<float>();
            script._events.push_back(std::move(event));
            continue;
        }
        if (click != e.end()) {
            if (!click->is_string() || click->get<std::string>().empty()) {
                error = where + ": \"click\" must be an object path";
                return std::nullopt;
            }
            event.kind = Kind::Click;
            event.path = click->get<std::string>();
            script._events.push_back(std::move(event));
            continue;
        }
        // Only a touch can get here, as the other four kinds have left the loop body above.
        const std::string phase = touch->is_string() ? touch->get<std::string>() : "";
        if (phase == "down") {
            event.kind = Kind::TouchDown;
        } else if (phase == "move") {
            event.kind = Kind::TouchMove;
        } else if (phase == "up") {
            event.kind = Kind::TouchUp;
        } else {
            error = where + ": \"touch\" must be \"down\", \"move\" or \"up\"";
            return std::nullopt;
        }
        // An "up" needs no position; any "x" or "y" given with it is not read.
        if (event.kind != Kind::TouchUp &&
            (!ReadCoordinate(e, "x", event.x) || !ReadCoordinate(e, "y", event.y))) {
            error = where + ": a \"" + phase + "\" needs \"x\" and \"y\" in pixels";
            return std::nullopt;
        }
        // This check and the next keep touches in the order down, moves, up. A script may still
        // end with the finger down; Append looks at that.
        if (event.kind == Kind::TouchDown && fingerDown) {
            error = where + ": \"down\" while the finger is already down";
            return std::nullopt;
        }
        if (event.kind != Kind::TouchDown && !fingerDown) {
            error = where + ": \"" + phase + "\" while the finger is up";
            return std::nullopt;
        }
        fingerDown = event.kind != Kind::TouchUp;
        script._events.push_back(std::move(event));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "input script not found: " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<InputScript> script = Parse(text.str(), error);
    if (!script) {
        // The file name goes in front of the text from Parse, which knows only the event's place.
        error = file + ": " + error;
    }
    return script;
}

// Parse starts each script with the finger up, so it must also be up at the seam, or the next
// "down" would come while it is down. On refusal this script is unchanged.
bool InputScript::Append(const InputScript& next, std::string& error)
{
    bool fingerDown = false;
    for (const Event& e : _events) {
        if (e.kind == Kind::TouchDown || e.kind == Kind::TouchUp) {
            fingerDown = e.kind == Kind::TouchDown;
        }
    }
    if (fingerDown) {
        error = "the script before it ends with the finger down";
        return false;
    }
    if (!next._events.empty()) {
        // Taken before the insert, the size is the index of the first added event: with 3 events
        // here, `next` starts at 3.
        _starts.push_back(_events.size());
        _events.insert(_events.end(), next._events.begin(), next._events.end());
    }
    return true;
}

// Stores the frame in which the event really happened, not the one it was due in. If an event due
// in frame 30 is held until 47, one with "after" 5 comes in 52.
void InputScript::_advance(long frame)
{
    _lastFrame = frame;
    ++_next;
    // A chained script counts its frames from where the one before it ended.
    if (std::find(_starts.begin(), _starts.end(), _next) != _starts.end()) {
        // If the script before ended in frame 200, frame 1 of this one is due in 201.
        _base = frame;
    }
}

// Plays all input events that are due, in list order, so several can go in before one frame.
void InputScript::BeforeFrame(long frame)
{
    while (_next < _events.size()) {
        const Event& e = _events[_next];
        // The first event not yet due also holds back those behind it, so list order is kept.
        if (DueFrame(e) > frame) {
            return;
        }
        switch (e.kind) {
        case Kind::TouchDown: Engine::Input::TouchDown(kFinger, Engine::Vector2(e.x, e.y)); break;
        case Kind::TouchMove: Engine::Input::TouchMove(kFinger, Engine::Vector2(e.x, e.y)); break;
        case Kind::TouchUp: Engine::Input::TouchUp(kFinger); break;
        case Kind::ButtonDown: Engine::Input::SetButton(e.path, true); break;
        case Kind::ButtonUp: Engine::Input::SetButton(e.path, false); break;
        case Kind::ButtonTap: Engine::Input::TapButton(e.path); break;
        case Kind::Axis: Engine::Input::SetAxis(e.path, e.value); break;
        // Presses and waits belong after a frame.
        case Kind::Click:
        case Kind::WaitObject:
        case Kind::WaitScene: return;
        }
        _advance(frame);
    }
}

// True means the run may go on, not that the script is done. One call can pass several events: a
// wait that ends in frame 40 and a click "after" 0 behind it both happen in frame 40.
bool InputScript::AfterFrame(long frame)
{
    while (_next < _events.size()) {
        const Event& e = _events[_next];
        if (e.kind == Kind::Click) {
            if (DueFrame(e) > frame) {
                return true;
            }
            // A refused press is only printed; the script moves on as if it had worked.
            const bool pressed = Engine::UiDriver::Click(e.path);
            std::cout << "--- click " << e.path << ": " << (pressed ? "pressed" : "refused") << " ---\n";
        } else if (e.kind == Kind::WaitObject || e.kind == Kind::WaitScene) {
            // The condition is tested before the timeout, so a target that appears in the very
            // last frame still counts. With the event above in frame 100 and a timeout of 600, the
            // wait fails in frame 700 if it is still not met.
            if (!WaitIsOver(e)) {
                if (e.timeout && frame - _lastFrame >= *e.timeout) {
                    _error = "input event " + std::to_string(_next + 1) + ": waited " + std::to_string(*e.timeout) +
                        " frames for " + (e.kind == Kind::WaitScene ? "scene " : "") + e.path;
                    return false;
                }
                return true;
            }
        } else {
            // A touch, a button or an axis goes in before the next frame.
            return true;
        }
        _advance(frame);
    }
    return true;
}

// Looks at the present state only and changes nothing, so it can be asked again after each frame.
bool InputScript::WaitIsOver(const Event& e) const
{
    if (e.kind == Kind::WaitScene) {
        const Engine::Scene scene = Engine::SceneManager::GetActiveScene();
        return scene.isLoaded() && scene.name() == e.path;
    }
    const Engine::GameObject* object = Engine::GameObject::Find(e.path);
    if (object == nullptr) {
        return false;
    }
    // A button that is shown but does not take presses yet (a view still fading in) keeps waiting.
    const Engine::Button* button = object->GetComponent<Engine::Button>();
    // An object without a Button ends the wait just by being found.
    return button == nullptr || button->IsInteractable();
}

} // namespace App
