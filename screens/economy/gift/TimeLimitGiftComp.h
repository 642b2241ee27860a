#pragma once
// A row of the time-limited gift popup: the gift's countdown, contents, description and its
// video or store button. A gift shown for the first time plays its guide animation.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/gift/MgrTimeLimitGift.h"

#include <optional>
#include <vector>

namespace Game {

class TimeLimitGiftComp : public Engine::Component {
    QV_COMPONENT(TimeLimitGiftComp, Engine::Component, "Game.TimeLimitGiftComp")
    QV_FIELDS(txtName, txtTime, nodeDrops, dropPrefab, txtDesc, nodePay, txtCost, txtPrice, nodeAdv)

public:
    using GiftInfo = MgrTimeLimitGift::TimeLimitGiftData::GiftInfo;
    static constexpr const char* GuideState = "Guide";

    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtTime;
    Engine::Ref<Engine::RectTransform> nodeDrops;
    Engine::Ref<Engine::GameObject> dropPrefab;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::RectTransform> nodePay;
    Engine::Ref<Engine::Graphic> txtCost;
    Engine::Ref<Engine::Graphic> txtPrice;
    Engine::Ref<Engine::RectTransform> nodeAdv;

    void Awake() override;
    void DoShow(const GiftInfo& gInfo);
    void OnPay();
    void OnAdv();

    const std::optional<GiftInfo>& giftInfo() const { return _giftInfo; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _dropCompList;
    std::optional<GiftInfo> _giftInfo;
    const MgrTimeLimitGift::TimeLimitGiftTemplate* _giftTmpl = nullptr;
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
