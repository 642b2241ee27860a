/*
 * Gives each reward widget a press action that reports the chosen reward and then closes the
 * popup. Control runs from the static Show to the member Show, and from a widget's press to
 * _onSelect and DoClose. Calling DoClose directly closes without reporting a choice.
 */
#include "screens/economy/reward/DropRewardSelect.h"

#include "engine/Runtime.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(DropRewardSelect)
QV_REGISTER_METHODS(DropRewardSelect, DoClose)

void DropRewardSelect::Awake()
{
    if (bg.get() != nullptr) {
        _oriBgSize = bg->sizeDelta();
    }
}

void DropRewardSelect::Show(const std::vector<ExtraDropInstance>& dropList, SelectFunc selectFunc)
{
    std::function<void()> closeFunc;
    Engine::GameObject* popup = DropRewardResult::CreatePopup(PrefabPath, ViewName, closeFunc);
    // If the popup cannot be made, selectFunc is never called, so a caller must not wait for an
    // answer.
    if (DropRewardSelect* select = popup != nullptr ? popup->GetComponent<DropRewardSelect>() : nullptr) {
        select->Show(dropList, std::move(selectFunc), std::move(closeFunc));
    }
}

void DropRewardSelect::Show(
    const std::vector<ExtraDropInstance>& dropList, SelectFunc selectFunc, std::function<void()> closeFunc)
{
    _selectFunc = std::move(selectFunc);
    _closeFunc = std::move(closeFunc);
    Engine::Ref<DropRewardSelect> self(this);
    DropRewardResult::LayOut(dropList, rewardPositions, rwdPrefabs, nodeReward.get(), bg.get(), _oriBgSize,
        [self](const ExtraDropInstance& drop) {
            // The reward is captured by value, because the caller's list may be gone by the time
            // of the press.
            return [self, drop] {
                if (DropRewardSelect* s = self.get()) {
                    s->_onSelect(drop);
                }
            };
        });
}

void DropRewardSelect::_onSelect(const ExtraDropInstance& drop)
{
    if (_selectFunc) {
        // Runs before DoClose, which destroys the popup that owns this function.
        _selectFunc(drop);
    }
    DoClose();
}

void DropRewardSelect::DoClose()
{
    if (_closeFunc) {
        _closeFunc();
    }
    if (Engine::IsAlive(gameObject())) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Game
