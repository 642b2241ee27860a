/*
 * Fades a canvas group to opaque and then runs a stored action. A tick below zero means idle;
 * DoSwitch stores the action and sets the tick to 0, and Update advances it and calls the action
 * once the fade is over.
 */
#include "framework/boot/SceneSwitch.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/boot/SceneService.h"
#include "framework/core/QvMain.h"

namespace Game {

QV_REGISTER_TYPE(SceneSwitch)

void SceneSwitch::TempDoSwitch(const std::string& nextSceneName)
{
    TempDoSwitch([nextSceneName] { QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(nextSceneName); });
}

void SceneSwitch::TempDoSwitch(std::function<void()> compFunc)
{
    SceneSwitch* curtain = getInstance();
    if (curtain == nullptr) {
        if (compFunc) {
            compFunc();
        }
        return;
    }
    curtain->DoSwitch([compFunc = std::move(compFunc)] {
        if (compFunc) {
            compFunc();
        }
        return true;
    });
}

void SceneSwitch::Awake() { _canvasGrp.Reset(gameObject()->GetComponent<Engine::CanvasGroup>()); }

void SceneSwitch::DoSwitch(ReadyFunc readyFunc)
{
    _readyFunc = std::move(readyFunc);
    _timeTick = 0.0f;
    ++_switchCount;
    if (Engine::CanvasGroup* group = _canvasGrp.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void SceneSwitch::Update()
{
    if (_timeTick < 0.0f) {
        return;
    }
    _timeTick += Engine::Time::deltaTime();
    Engine::CanvasGroup* group = _canvasGrp.get();
    if (_timeTick < switchTime) {
        if (group != nullptr) {
            // With the default 5 seconds, a tick of 2 gives alpha 0.4; a switchTime of 0 skips
            // this branch.
            group->alpha = _timeTick / switchTime;
        }
        return;
    }
    if (!_readyFunc) {
        return;
    }
    if (group != nullptr) {
        group->alpha = 1.0f;
    }
    // Held while it runs: the action may start another switch.
    const ReadyFunc ready = _readyFunc;
    // If the action calls DoSwitch, the count moves from, say, 1 to 2, and the reset below is
    // skipped so that the new action and tick survive.
    const uint32_t running = _switchCount;
    // A switch begun inside the action is the one that stays.
    if (ready() && running == _switchCount) {
        // After a false answer the action stays stored and runs again at the next Update.
        _readyFunc = nullptr;
        _timeTick = -1.0f;
    }
}

} // namespace Game
