/*
 * Shows one patrol reward by creating the widget for its type and writing the extra amount that
 * hero stars add. DoShow can run again on the same cell, because it removes the previous widget
 * before making the next.
 */
#include "screens/economy/patrol/PatrolViewRewardComp.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(PatrolViewRewardComp)

void PatrolViewRewardComp::DoShow(const ExtraDropInstance& drop)
{
    _drop = drop;
    if (Engine::GameObject* old = _dropComp.get()) {
        Engine::Destroy(old);
    }
    _dropComp = Engine::Ref<Engine::GameObject>();
    // Types count from 1, so type 1 uses entry 0. Type 0 would wrap to a huge index, which is why
    // the type is tested as well.
    const size_t index = static_cast<size_t>(drop.type - 1);
    if (drop.type >= 1 && index < rwdPrefabs.size() && rwdPrefabs[index].get() != nullptr && nodeReward.get() != nullptr) {
        Engine::GameObject* obj = MainCanvas::GameInstantiate(rwdPrefabs[index].get(), nodeReward.get());
        _dropComp = Engine::Ref<Engine::GameObject>(obj);
        if (IDropRewardComp* comp = DropRewardResult::FindComp(obj)) {
            comp->Show(drop, nullptr);
        }
    }
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    int bonus = 0;
    if (drop.type == ExtraDropInstance::Tp_Coin) {
        // The applied amount includes the base, so 100 raised to 120 shows 20.
        bonus = patrol.ApplyHeroStarCoinAdd(drop.paramA) - drop.paramA;
    } else if (drop.type == ExtraDropInstance::Tp_GameExp) {
        bonus = patrol.ApplyHeroStarExpAdd(drop.paramA) - drop.paramA;
    }
    ScreenNodes::SetShown(txtAddValue.get(), bonus > 0);
    if (bonus > 0) {
        Utility::GameUI::SetText(txtAddValue.get(), std::nullopt, bonus);
    }
}

} // namespace Game
