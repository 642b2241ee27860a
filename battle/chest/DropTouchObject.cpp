/*
 * Runs a touchable object through one pass: appear, wait for a hero, fill a bar, open, be
 * destroyed. Awake derives the object's generator and starts the appear animation, whose
 * "DoAppear" event sets _waitForTouch. Update then uses that flag and the enabled state of
 * unlockCanvas as its state: flag set means waiting for a hero, canvas enabled means unlocking.
 * OpenChoice ends the pass, and the static helpers hold no state of their own, so other objects
 * can call them.
 */
#include "battle/chest/DropTouchObject.h"

#include "battle/mission/MissionObject.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(DropTouchObject)

Engine::Animator* DropTouchObject::FirstAnimator(Engine::GameObject* obj)
{
    return obj->GetComponentInChildren<Engine::Animator>(true);
}

void DropTouchObject::PlayFromStart(Engine::Animator* animator, const char* state)
{
    if (animator == nullptr) {
        return;
    }
    animator->StopPlayback();
    animator->Play(state, 0, 0.0f);
    animator->Update(0.0f);
}

void DropTouchObject::SetRoomWait(Engine::GameObject* obj, bool wait)
{
    auto& list = GameGlobalParam::getInstance()->roomWaitDrop;
    // Removing the object first means that asking twice to wait leaves one entry, and that wait ==
    // false is just the removal.
    std::erase_if(list, [obj](const Engine::Ref<Engine::GameObject>& ref) { return ref.get() == obj; });
    if (wait) {
        list.emplace_back(obj);
    }
}

void DropTouchObject::SetCanvasShown(Engine::Canvas* canvas, bool shown)
{
    if (canvas != nullptr) {
        canvas->SetEnabled(shown);
    }
}

void DropTouchObject::OnAnimEvent(
    Engine::Animator* animator, Engine::GameObject* fallback, const char* tag, Utility::GameCustomEvent::Handler action)
{
    Engine::GameObject* holder = animator != nullptr ? animator->gameObject() : fallback;
    Utility::GameCustomEvent::GetGameCustomEvent(holder)->RegisterEvent(tag, std::move(action));
}

// The order matters: a choice screen reads the active generator when it triggers, so the generator
// is set before the callback, the operations and the "DropUI" trigger.
void DropTouchObject::OpenChoice(const std::shared_ptr<GameRandom>& rand, const std::function<void()>& openCallBack,
    const std::optional<std::vector<TriggerOperation>>& openOperation)
{
    // It stays the active generator after the object is gone, until another object sets it.
    GameLogicGlobal::getInstance()->SetActiveRand(rand);
    if (openCallBack) {
        openCallBack();
    }
    MissionObject::DoOperation(openOperation);
    MissionObject::DirectTrigger(MissionObject::DirectTriggerTagDropUI);
}

void DropTouchObject::Awake()
{
    // Update takes an enabled canvas to mean that unlocking has begun, so one left enabled in the
    // scene would start the bar before any hero came near.
    SetCanvasShown(unlockCanvas.get(), false);
    // Derived once, from the generator active at this moment; a later change of the active one
    // does not alter what OpenChoice hands over.
    _randSeed = std::make_shared<GameRandom>(GameLogicGlobal::getInstance()->activeRand()->CreateSubRand());
    _animator = FirstAnimator(gameObject());
    MissionObject::DoAwake(appearOperation);
    MissionObject::DoAwake(openCondition);
    MissionObject::DoAwake(openOperation);
    // The handler holds a Ref instead of this, because the object may be gone when the event
    // fires. It is registered before the animation starts, so an event on the first frame finds
    // it.
    const Engine::Ref<DropTouchObject> self(this);
    OnAnimEvent(_animator.get(), gameObject(), "DoAppear", [self] {
        if (DropTouchObject* obj = self.get()) {
            obj->_waitForTouch = true;
            obj->appearEffects.Play();
            MissionObject::DoOperation(obj->appearOperation);
        }
    });
    PlayFromStart(_animator.get(), "appear");
    if (isRoomOpenWait) {
        SetRoomWait(gameObject(), true);
    }
}

float DropTouchObject::BarDelta() const { return Engine::Time::unscaledDeltaTime(); }

void DropTouchObject::Update()
{
    Engine::Slider* bar = unlockSlider.get();
    // A radius of 0 or less turns touching off. The flag is cleared on the first touch and
    // distance is not checked again, so walking away does not stop the bar.
    if (_waitForTouch && touchRadius > 0.0f
        && PlayerController::GetPlayerMinDistance(transform()->position()) <= touchRadius) {
        _waitForTouch = false;
        SetCanvasShown(unlockCanvas.get(), true);
        if (bar != nullptr) {
            bar->SetValueWithoutNotify(0.0f);
        }
    }
    const Engine::Canvas* canvas = unlockCanvas.get();
    if (canvas == nullptr || !canvas->enabled() || bar == nullptr) {
        return;
    }
    if (bar->value < bar->maxValue) {
        // Adds a share of one per frame: with unlockTime 10 and a step of 0.02 s the bar gains
        // 0.002, so a maxValue of 1 takes 500 frames, or 10 s. The conditions are first looked at
        // in the frame after it fills.
        bar->SetValueWithoutNotify(std::min(bar->maxValue, bar->value + BarDelta() / unlockTime));
        return;
    }
    // A full bar stays full and the conditions are asked again each frame until they hold.
    if (!MissionObject::IsConditionMatch(openCondition)) {
        return;
    }
    // With the canvas off, Update returns early, so the opening cannot run twice even if another
    // Update comes before the object is destroyed.
    SetCanvasShown(unlockCanvas.get(), false);
    if (isRoomOpenWait) {
        SetRoomWait(gameObject(), false);
    }
    OpenChoice(_randSeed, openCallBack, openOperation);
    Engine::Destroy(gameObject());
}

} // namespace Game
