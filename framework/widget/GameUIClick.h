#pragma once
// Runs an action once, when the next touch on the screen ends (or a touch mask goes up during
// it). A touch already down when the first wait starts does not count.
#include "engine/Component.h"

#include <functional>

namespace Game {

class GameUIClick : public Engine::Component {
    QV_COMPONENT(GameUIClick, Engine::Component, "Game.GameUIClick")

public:
    void WaitForClick(std::function<void()> action) { _onClick = std::move(action); }
    // Attaches the component when the object has none.
    static GameUIClick* WaitForClick(Engine::GameObject* obj, std::function<void()> action);

    bool isWaiting() const { return static_cast<bool>(_onClick); }

    void Update() override;

private:
    std::function<void()> _onClick;
    bool _isStart = false;
    bool _lastTouched = false;
};

} // namespace Game
