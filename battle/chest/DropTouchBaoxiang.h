#pragma once
// A touch chest: flies out of its drop point like a pickup, becomes touchable once its touch
// conditions hold, fills its bar over scaled time, and its open animation's "DoOpen" event leads
// to the choice screen.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "battle/pickup/DropBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game {

class GameRandom;

class DropTouchBaoxiang : public DropBehaviour {
    QV_COMPONENT(DropTouchBaoxiang, DropBehaviour, "Game.DropTouchBaoxiang")
    QV_FIELDS(unlockTime, unlockSlider, unlockCanvas, touchCondition, openCondition, openingOperation, openOperation,
        isRoomOpenWait, isDestoryAfterOpen)

public:
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    Engine::Ref<Engine::Canvas> unlockCanvas;
    std::optional<std::vector<TriggerCondition>> touchCondition;
    std::optional<std::vector<TriggerCondition>> openCondition;
    std::optional<std::vector<TriggerOperation>> openingOperation;
    std::optional<std::vector<TriggerOperation>> openOperation;
    bool isRoomOpenWait = false;
    bool isDestoryAfterOpen = false;
    std::function<void()> openCallBack;

    void Awake() override;
    void Update() override;

protected:
    void OnTouch() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _waitForTouch = true;
    bool _opening = false;
    std::shared_ptr<GameRandom> _randSeed;
    float _touchRadiusCache = 0.0f;
};

} // namespace Game
