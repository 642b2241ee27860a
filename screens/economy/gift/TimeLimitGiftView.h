#pragma once
// The time-limited gift popup: a row per open gift, soonest ending first, rebuilt twice a second
// and closed once no gift is open. Its store grant of a gift is what the purchase bookkeeping
// runs.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "screens/economy/gift/TimeLimitGiftComp.h"

#include <vector>

namespace Game {

class TimeLimitGiftView : public Engine::Component {
    QV_COMPONENT(TimeLimitGiftView, Engine::Component, "Game.TimeLimitGiftView")
    QV_FIELDS(showList, compPrefab)

public:
    static constexpr const char* ViewName = "TimeLimitGiftView";

    Engine::Ref<Engine::ScrollRect> showList;
    Engine::Ref<Engine::GameObject> compPrefab;

    static void DoShow(const Engine::GameObject* prefab);
    static void DoPayBuyTimeLimitGift(const MgrTimeLimitGift::TimeLimitGiftTemplate* gift);
    void DoClose();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::vector<Engine::Ref<TimeLimitGiftComp>>& compList() const { return _compList; }

private:
    void _rebuild();
    void _scroll();

    std::vector<Engine::Ref<TimeLimitGiftComp>> _compList;
    float _activeTimeTick = 0.5f;
    MgrData::ListenerId _listener{};
};

} // namespace Game
