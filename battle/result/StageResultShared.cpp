/*
 * Helpers that both result views call from their own lifecycle: OpenView locks the squad,
 * RegisterEvents ties the view's animation events to the level bar and the loot list, and
 * CloseView unlocks the squad and loads the main scene. The class keeps no state; what the
 * callbacks need is captured when they are registered.
 */
#include "battle/result/StageResultShared.h"

#include "battle/result/GameLevelShower.h"
#include "battle/result/StageLoot.h"
#include "battle/result/StageLose.h"
#include "battle/result/StageWin.h"
#include "battle/stage/RoomSceneCustomConfig.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "framework/boot/SceneService.h"
#include "framework/core/QvMain.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "framework/widget/UIDebug.h"
#include "hero/squad/PlayerController.h"

#include <cstdlib>
#include <memory>

namespace Game {

namespace {

// Reads a number from the stage's custom config, using the fallback text when the key is absent.
float ReadPercent(const char* key, const char* fallback)
{
    const std::optional<std::string> text = RoomSceneCustomConfig::getInstance()->GetCustomConfig(key);
    const std::string value = text.value_or(fallback);
    char* end = nullptr;
    // strtof stops at the first character it cannot use, so "80x" reads as 80; end stays at the
    // start when nothing was converted.
    const float parsed = std::strtof(value.c_str(), &end);
    // An unreadable value counts as the default.
    return end != value.c_str() ? parsed : std::strtof(fallback, nullptr);
}

} // namespace

// Takes the game lock that CloseView releases, so the two calls belong in pairs.
void StageResultShared::OpenView(const std::string& name)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameLock();
    }
    UIDebug::DebugViewOpen(name);
}

// Picks a random point between the two bounds and scales it down by 100: with 5000, 9000 and a
// random value of 0.5 the text gets 7000 / 100 = 70.
void StageResultShared::ShowWinPercent(Engine::Graphic* txtCheat)
{
    const float a = ReadPercent("WinPercentMin", "5000");
    const float b = ReadPercent("WinPercentMax", "9000");
    const float r = Engine::Random::value();
    Utility::GameUI::SetText(txtCheat, std::nullopt, (a + (b - a) * r) / 100.0f);
}

// The mark may be null, but view is dereferenced and must not be.
void StageResultShared::ShowNewBest(Engine::GameObject* view, Engine::GameObject* ndNewBest, bool isNewBest)
{
    if (ndNewBest != nullptr) {
        ndNewBest->SetActive(isNewBest);
    }
    if (Engine::Animator* animator = view->GetComponent<Engine::Animator>()) {
        // The parameter is optional in the view's animator, so it is checked before being set.
        if (animator->HasParameter("IsNewBest")) {
            animator->SetBool("IsNewBest", isNewBest);
        }
    }
}

void StageResultShared::RegisterEvents(Engine::GameObject* view, GameLevelShower* levelShower, StageLoot* stageLoot,
    const std::string& appearState, bool* isCanClose, std::function<void()> beforeScroll)
{
    Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(view);
    // The callbacks run long after this call returns, so they hold refs and test them at each
    // firing instead of keeping raw pointers.
    const Engine::Ref<Engine::GameObject> viewRef(view);
    const Engine::Ref<GameLevelShower> shower(levelShower);
    // Shared, not copied: the relay copies the callback each time the event fires.
    struct Captured {
        std::string appearState;
        std::function<void()> beforeScroll;
    };
    const auto captured = std::make_shared<const Captured>(Captured{appearState, std::move(beforeScroll)});
    relay->RegisterEvent("DoGameLevel", [viewRef, shower, captured] {
        if (captured->beforeScroll) {
            captured->beforeScroll();
        }
        // Handed to the bar as its end callback, so the appear state starts after the scroll has
        // reached the real values.
        const auto replay = [viewRef, captured] {
            Engine::GameObject* obj = viewRef.get();
            Engine::Animator* animator = obj != nullptr ? obj->GetComponent<Engine::Animator>() : nullptr;
            if (animator != nullptr) {
                animator->StopPlayback();
                animator->Play(captured->appearState, 0, 0.0f);
            }
        };
        // Without a bar nothing would call replay later, so it runs right away and the appear
        // state still plays.
        if (GameLevelShower* bar = shower.get()) {
            bar->DoScroll(replay);
        } else {
            replay();
        }
    });
    const Engine::Ref<StageLoot> loot(stageLoot);
    // The flag lives in the view component, which outlives its own object's events.
    relay->RegisterEvent("DoAppear", [viewRef, loot, isCanClose] {
        // isCanClose points into the view's component, so this test has to come before the write.
        if (viewRef.get() == nullptr) {
            return;
        }
        if (StageLoot* list = loot.get()) {
            list->DoAppear();
        }
        *isCanClose = true;
    });
}

void StageResultShared::CloseView(const std::string& name)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->DoGameUnlock();
    }
    UIDebug::DebugViewClose(name);
    QV::QvMain::Get<QV::SceneService>().LoadSceneAsync("MainScene");
}

// Searches the scene for either component on each call, so there is no flag to keep in step with
// the views.
bool StageResultShared::IsResultViewUp()
{
    return Engine::FindObjectOfType<StageWin>() != nullptr || Engine::FindObjectOfType<StageLose>() != nullptr;
}

} // namespace Game
