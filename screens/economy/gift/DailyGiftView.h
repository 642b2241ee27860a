#pragma once
// The daily gift popup: one row per gift pack, each bought once a day, and the time to the next
// day. Its store grant of a daily gift pack is what the purchase bookkeeping runs.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "progression/gift/MgrDailyGift.h"
#include "screens/economy/gift/DailyGiftComp.h"

#include <vector>

namespace Game {

class DailyGiftView : public Engine::Component {
    QV_COMPONENT(DailyGiftView, Engine::Component, "Game.DailyGiftView")
    QV_FIELDS(showList, compPrefab, txtTime)

public:
    static constexpr const char* ViewName = "DailyGiftView";

    Engine::Ref<Engine::ScrollRect> showList;
    Engine::Ref<Engine::GameObject> compPrefab;
    Engine::Ref<Engine::Graphic> txtTime;

    static void DoShow(const Engine::GameObject* prefab);
    static void DoPayBuyDailyGift(const MgrDailyGift::DailyGiftRewardTemplate* gift);
    void DoClose();

    void Awake() override;
    void Update() override;

    const std::vector<Engine::Ref<DailyGiftComp>>& compList() const { return _compList; }

private:
    std::vector<Engine::Ref<DailyGiftComp>> _compList;
    float _activeTimeTick = 0.0f;
};

} // namespace Game
