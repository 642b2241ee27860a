#pragma once
// The shop's daily rewards: each row is taken a few times per refresh day, first for free and
// then after a rewarded video. A take grants the row's currency and may roll an equipment drop;
// every so many takes roll the critical drop instead.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/shop/ShopPage.h"

#include <vector>

namespace Game {

class ShopDailyReward : public Engine::Component, public ShopPage::IShopPageItem {
    QV_COMPONENT(ShopDailyReward, Engine::Component, "Game.ShopDailyReward")
    QV_FIELDS(rwdInfos, rwdResultPrefab)

public:
    struct RewardInfo {
        Engine::Ref<Engine::Graphic> txtDesc;
        Engine::Ref<Engine::Button> btFree;
        Engine::Ref<Engine::Button> btAdv;
        Engine::Ref<Engine::Graphic> txtAdv;
        Engine::Ref<Engine::RectTransform> ndAdv;
        Engine::Ref<Engine::Graphic> txtAdvTime;
        Engine::Ref<Engine::RectTransform> ndAdvTime;
        Engine::Ref<Engine::RectTransform> ndFly;
        Engine::Ref<Engine::Graphic> txtCritical;
        QV_JSON(RewardInfo, txtDesc, btFree, btAdv, txtAdv, ndAdv, txtAdvTime, ndAdvTime, ndFly, txtCritical)
    };

    // Entry i is row i + 1.
    std::vector<RewardInfo> rwdInfos;

    Engine::Ref<Engine::GameObject> rwdResultPrefab;

    bool IsCanShow() override { return true; }
    // The entry's free and video buttons, bound to the row id.
    void DoAdv(int id);

    void Awake() override;
    void Update() override;

private:
    void _show();
    Engine::Vector3 _flyFrom(int id) const;
    static void _doReward(const MgrShop::DailyRewardTemplate& tmpl, Engine::Vector3 flyFrom,
        const Engine::Ref<Engine::GameObject>& prefab);
    static Engine::Task<> _grant(int id, MgrShop::DailyRewardTemplate::RewardTmpl tier, bool critical,
        Engine::Vector3 flyFrom, Engine::Ref<Engine::GameObject> resultPrefab);

    float _timeTick = 0.5f;
    // The reward tier whose description each row shows: set again only when it changes.
    std::vector<const MgrShop::DailyRewardTemplate::RewardTmpl*> _descShown;
};

} // namespace Game
