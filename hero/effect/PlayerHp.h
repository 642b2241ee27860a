#pragma once
// A hero's health bar: shown while the hero is alive and hurt (or always, when set), with a
// trailing bar that eases down after a hit and jumps up on a heal.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "hero/older/player/PlayerLogic.h"

#include <cstdint>
#include <optional>

namespace Game {
class PlayerCtrl;
} // namespace Game

class PlayerHp : public Engine::Component {
    QV_COMPONENT(PlayerHp, Engine::Component, "PlayerHp")

public:
    // An older hero's logic; its bar shows while it is hurt.
    Engine::Ref<Player::PlayerLogic> pLogic;
    Engine::Ref<Game::PlayerCtrl> playerCtrl;
    // The trailing bar (optional).
    Engine::Ref<Engine::Slider> whiteSlider;
    float whiteSpeed = 1.0f;
    Engine::Ref<Engine::Graphic> textHp;
    bool alwaysShow = false;
    QV_FIELDS(pLogic, playerCtrl, whiteSlider, whiteSpeed, textHp, alwaysShow)

    void Awake() override;
    void Update() override;

    bool isShown() const;
    float lastWhiteValue() const { return _lastWhiteValue; }

private:
    void _show(bool shown);
    void _showOld(const Player::PlayerLogic& old);

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _lastWhiteValue = 0.0f;
    // The health the text shows: formatting it anew every frame would allocate.
    std::optional<int32_t> _shownHp;
};
