#pragma once
// A pet's health bar: shown while the pet is alive and hurt (or always, when set), with a
// trailing bar that eases down after a hit and jumps up on a heal.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <optional>

namespace Game {
class PetCtrl;
} // namespace Game

class PetHp : public Engine::Component {
    QV_COMPONENT(PetHp, Engine::Component, "PetHp")

public:
    Engine::Ref<Game::PetCtrl> petCtrl;
    // The trailing bar (optional).
    Engine::Ref<Engine::Slider> whiteSlider;
    float whiteSpeed = 1.0f;
    Engine::Ref<Engine::Graphic> textHp;
    bool alwaysShow = false;
    QV_FIELDS(petCtrl, whiteSlider, whiteSpeed, textHp, alwaysShow)

    void Awake() override;
    void Update() override;

    bool isShown() const;
    float lastWhiteValue() const { return _lastWhiteValue; }

private:
    void _show(bool shown);

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _lastWhiteValue = 0.0f;
    // The health the text shows: formatting it anew every frame would allocate.
    std::optional<int32_t> _shownHp;
};
