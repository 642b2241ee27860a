#pragma once
// An object the squad opens by standing next to it: it appears, a hero walks up, an unlock bar
// fills over unscaled time, and once its open conditions hold it makes its own generator the
// active one and fires "DropUI", so the choice screen it leads to opens with its numbers. While
// it holds the room, the exit door stays shut.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/runtime/GameCustomEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game {

class GameRandom;

class DropTouchObject : public Engine::Component {
    QV_COMPONENT(DropTouchObject, Engine::Component, "Game.DropTouchObject")
    QV_FIELDS(appearEffects, touchRadius, unlockTime, unlockSlider, unlockCanvas, appearOperation, openCondition,
        openOperation, isRoomOpenWait)

public:
    GameShootEffect appearEffects;
    float touchRadius = 1.0f;
    // Seconds for the bar to fill.
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    Engine::Ref<Engine::Canvas> unlockCanvas;
    std::optional<std::vector<TriggerOperation>> appearOperation;
    std::optional<std::vector<TriggerCondition>> openCondition;
    std::optional<std::vector<TriggerOperation>> openOperation;
    bool isRoomOpenWait = false;
    // Set by a spawner; runs on opening, before the open operations.
    std::function<void()> openCallBack;

    void Awake() override;
    void Update() override;

    bool waitForTouch() const { return _waitForTouch; }
    const std::shared_ptr<GameRandom>& randSeed() const { return _randSeed; }

    // What the family shares.
    static Engine::Animator* FirstAnimator(Engine::GameObject* obj);
    static void PlayFromStart(Engine::Animator* animator, const char* state);
    static void SetRoomWait(Engine::GameObject* obj, bool wait);
    static void SetCanvasShown(Engine::Canvas* canvas, bool shown);
    // Registers an animation event of the object's animator, fired once.
    static void OnAnimEvent(Engine::Animator* animator, Engine::GameObject* fallback, const char* tag,
        Utility::GameCustomEvent::Handler action);
    // The generator becomes the active one and the choice screens check at once; when none of
    // them opened, the override goes at once so it decides nothing later.
    static void OpenChoice(const std::shared_ptr<GameRandom>& rand, const std::function<void()>& openCallBack,
        const std::optional<std::vector<TriggerOperation>>& openOperation);

protected:
    // The bar's time step: unscaled here.
    virtual float BarDelta() const;

    Engine::Ref<Engine::Animator> _animator;
    bool _waitForTouch = false;
    std::shared_ptr<GameRandom> _randSeed;
};

} // namespace Game
