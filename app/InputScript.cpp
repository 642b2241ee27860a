#include "app/InputScript.h"

#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/ui/UiDriver.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace App {

namespace {
// The one finger of the touch stick.
constexpr int kFinger = 0;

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
        const auto frame = e.find("frame");
        if (frame == e.end() || !frame->is_number_integer() || frame->get<long long>() < 1 ||
            frame->get<long long>() > 100000000) {
            error = where + ": \"frame\" must be a whole number from 1";
            return std::nullopt;
        }
        Event event;
        event.frame = static_cast<long>(frame->get<long long>());
        if (event.frame < lastFrame) {
            error = where + " comes before the event above it (frame " + std::to_string(event.frame) + " < " +
                std::to_string(lastFrame) + ")";
            return std::nullopt;
        }
        lastFrame = event.frame;
        const auto touch = e.find("touch");
        const auto click = e.find("click");
        if ((touch == e.end()) == (click == e.end())) {
            error = where + " needs exactly one of \"touch\" and \"click\"";
            return std::nullopt;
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
        if (event.kind != Kind::TouchUp &&
            (!ReadCoordinate(e, "x", event.x) || !ReadCoordinate(e, "y", event.y))) {
            error = where + ": a \"" + phase + "\" needs \"x\" and \"y\" in pixels";
            return std::nullopt;
        }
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
        error = file + ": " + error;
    }
    return script;
}

void InputScript::BeforeFrame(long frame)
{
    for (; _nextTouch < _events.size() && _events[_nextTouch].frame <= frame; ++_nextTouch) {
        const Event& e = _events[_nextTouch];
        switch (e.kind) {
        case Kind::TouchDown: Engine::Input::TouchDown(kFinger, Engine::Vector2(e.x, e.y)); break;
        case Kind::TouchMove: Engine::Input::TouchMove(kFinger, Engine::Vector2(e.x, e.y)); break;
        case Kind::TouchUp: Engine::Input::TouchUp(kFinger); break;
        case Kind::Click: break;
        }
    }
}

void InputScript::AfterFrame(long frame)
{
    for (; _nextClick < _events.size() && _events[_nextClick].frame <= frame; ++_nextClick) {
        const Event& e = _events[_nextClick];
        if (e.kind == Kind::Click) {
            const bool pressed = Engine::UiDriver::Click(e.path);
            std::cout << "--- click " << e.path << ": " << (pressed ? "pressed" : "refused") << " ---\n";
        }
    }
}

} // namespace App
