#pragma once
// Reports when the renderer of its object becomes visible or invisible to a camera. While enabled
// its renderer's view follows the battle camera (GameViewArea).
#include "engine/Component.h"
#include "engine/Event.h"

namespace Utility {

class GameVisible : public Engine::Component {
    QV_COMPONENT(GameVisible, Engine::Component, "Utility.GameVisible")

public:
    // Raised with the new visibility, only when it changes.
    Engine::Event<bool> changeListener;

    bool IsVisible() const { return _isVisible; }

    void OnEnable() override;
    void OnDisable() override;

    // Sent by the renderer of the object.
    void OnBecameVisible() { _setVisible(true); }
    void OnBecameInvisible() { _setVisible(false); }

private:
    void _setVisible(bool visible);

    bool _isVisible = false;
};

} // namespace Utility
