#pragma once
// An effect stress overlay: the Escape key shows it; while shown, every physics step creates
// copies of a test effect and the overlay reports how many live and the frame rate.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Game {

class GameEffectDebug : public Engine::Component {
    QV_COMPONENT(GameEffectDebug, Engine::Component, "Game.GameEffectDebug")

public:
    Engine::Ref<Engine::GameObject> testEffect;
    int testEffectCreateAmount = 1;
    float testEffectPlayTime = 1.0f;
    Engine::Ref<Engine::Text> textDesc;
    QV_FIELDS(testEffect, testEffectCreateAmount, testEffectPlayTime, textDesc)

    // For buttons.
    void ChangeTestEffectCreateAmount(int amount) { testEffectCreateAmount += amount; }

    int activeEffectAmount() const { return _activeEffectAmount; }
    bool isShow() const { return _isShow; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void _setShow(bool show);

    Engine::Ref<Engine::CanvasGroup> _canvasGrp;
    bool _isShow = false;
    bool _toggleNext = false;
    int _activeEffectAmount = 0;
    float _descTick = 0.0f;
};

} // namespace Game
