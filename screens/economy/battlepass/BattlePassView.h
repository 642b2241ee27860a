#pragma once
// The battle pass popup: a row per pass level with its free and VIP rewards, a row that buys
// the rest of the level's experience with diamonds, and a row of the extra rewards earned past
// the last level. Its static hook is the store grant of the paid tier.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "screens/economy/battlepass/BattlePassBuyExp.h"
#include "screens/economy/battlepass/BattlePassExtraReward.h"
#include "screens/economy/battlepass/BattlePassRewardComp.h"

#include <vector>

namespace Game {

class BattlePassView : public Engine::Component {
    QV_COMPONENT(BattlePassView, Engine::Component, "Game.BattlePassView")
    QV_FIELDS(txtTimeLeft, txtLevel, txtExtra, sliderExp, txtExp, hintExp, hintStringPrefab, rewardPrefab, buyExpPrefab,
        extraRwdPrefab, purchaseVipPrefab, rewardList)

public:
    static constexpr const char* ViewName = "BattlePassView";

    Engine::Ref<Engine::Graphic> txtTimeLeft;
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Graphic> txtExtra;
    Engine::Ref<Engine::Slider> sliderExp;
    Engine::Ref<Engine::Graphic> txtExp;
    Engine::Ref<Engine::RectTransform> hintExp;
    Engine::Ref<Engine::GameObject> hintStringPrefab;
    Engine::Ref<Engine::GameObject> rewardPrefab;
    Engine::Ref<Engine::GameObject> buyExpPrefab;
    Engine::Ref<Engine::GameObject> extraRwdPrefab;
    Engine::Ref<Engine::GameObject> purchaseVipPrefab;
    Engine::Ref<Engine::ScrollRect> rewardList;

    static void DoShow(const Engine::GameObject* prefab);
    // The store grant of the paid tier.
    static void DoPayBuyBattlePass();
    void DoClose();
    void DoHintExp();
    void DoPurchaseVip();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Seconds left in the season's sales window (0 or less: over).
    static int32_t TimeLeft();

    const std::vector<Engine::Ref<BattlePassRewardComp>>& rwdCompList() const { return _rwdCompList; }
    BattlePassBuyExp* buyExpComp() const { return _buyExpComp.get(); }
    BattlePassExtraReward* extraRwdComp() const { return _extraRwdComp.get(); }

private:
    void _doShow();
    void _firstSetPosition();

    std::vector<Engine::Ref<BattlePassRewardComp>> _rwdCompList;
    Engine::Ref<BattlePassBuyExp> _buyExpComp;
    Engine::Ref<BattlePassExtraReward> _extraRwdComp;
    float _activeTimeTick = 0.0f;
    MgrData::ListenerId _listener{};
};

} // namespace Game
