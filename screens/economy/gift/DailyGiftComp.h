#pragma once
// A daily gift pack: its current tier's contents, bought once a day after a rewarded video or in
// the store.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/gift/MgrDailyGift.h"
#include "screens/economy/reward/HintRewardComp.h"

#include <vector>

namespace Game {

class DailyGiftComp : public Engine::Component {
    QV_COMPONENT(DailyGiftComp, Engine::Component, "Game.DailyGiftComp")
    QV_FIELDS(rewards, txtTitle, nodeSelled, nodeBuy, txtBuyCost, nodeAdv)

public:
    // Fixed display cells.
    std::vector<Engine::Ref<HintRewardComp>> rewards;
    Engine::Ref<Engine::Graphic> txtTitle;
    Engine::Ref<Engine::RectTransform> nodeSelled;
    Engine::Ref<Engine::RectTransform> nodeBuy;
    Engine::Ref<Engine::Graphic> txtBuyCost;
    Engine::Ref<Engine::RectTransform> nodeAdv;

    void Show(const MgrDailyGift::DailyGiftRewardTemplate& tmpl);
    void DoBuy();

    const MgrDailyGift::DailyGiftRewardTemplate* rwdTmpl() const { return _rwdTmpl; }

private:
    void _redraw();

    const MgrDailyGift::DailyGiftRewardTemplate* _rwdTmpl = nullptr;
};

} // namespace Game
