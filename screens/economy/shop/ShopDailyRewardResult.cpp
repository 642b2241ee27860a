/*
 * Shows one piece of equipment from a list of drops and animates its entrance. DoOpen stores the
 * callback before it calls Show, which picks the piece, draws it and starts the tweens; DoClose
 * closes the popup and then runs the callback.
 */
#include "screens/economy/shop/ShopDailyRewardResult.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrEquip.h"
#include "screens/economy/reward/DropRewardCompEquip.h"

namespace Game {

QV_REGISTER_TYPE(ShopDailyRewardResult)
QV_REGISTER_METHODS(ShopDailyRewardResult, DoClose)

void ShopDailyRewardResult::DoOpen(int tmplId, const Engine::GameObject* prefab,
    const std::vector<ExtraDropInstance>& rewards, std::function<void()> completeFunc)
{
    if (auto* result = ViewStack::OpenStackPopup<ShopDailyRewardResult>(ViewName, prefab)) {
        result->_completeFunc = std::move(completeFunc);
        result->Show(rewards);
    }
    (void)tmplId;
}

void ShopDailyRewardResult::Show(const std::vector<ExtraDropInstance>& rewards)
{
    const ExtraDropInstance* last = nullptr;
    for (const ExtraDropInstance& drop : rewards) {
        if (drop.type == ExtraDropInstance::Tp_Equip) {
            // The last equipment drop wins: from coins, piece 11 and piece 12, the popup shows 12.
            last = &drop;
        }
    }
    if (last == nullptr) {
        return;
    }
    _equipTmplId = last->paramA;
    // Quality 0 is treated as 1; other values are used as they are.
    _equipQuality = last->paramB == 0 ? 1 : last->paramB;
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(_equipTmplId);
    if (tmpl == nullptr) {
        return;
    }
    DropRewardCompEquip::DrawEquip(
        *tmpl, _equipQuality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(), subTypeTag.get());
    if (txtName.get() != nullptr) {
        Utility::GameUI::SetText(txtName.get(), tmpl->name);
        MgrEquip& equips = *MgrEquip::getInstance();
        // A quality above the highest known one has no colour to look up, so the name keeps the
        // colour it had.
        if (_equipQuality <= equips.GetQualityAmount()) {
            txtName->color = equips.GetEquipQualityTemplate(_equipQuality)->color;
        }
    }
    if (Engine::Transform* light = backLight.get()) {
        light->SetLocalScale(Engine::Vector3(0.1f));
        Engine::Tweens::Scale(light, 1.5f, 0.5f);
    }
    if (Engine::Image* base = imgQualityBase.get()) {
        // The scale set in the prefab is the tween's target, so it must be read before the shrink
        // to 0.3; read afterwards, the picture would stay at 0.3.
        const Engine::Vector3 size = base->transform()->localScale();
        base->transform()->SetLocalScale(Engine::Vector3(0.3f));
        Engine::Tweens::Scale(base->transform(), size, 0.5f).SetEase(Engine::Ease::OutBack, 2.0f);
    }
    if (showAllEffect) {
        showAllEffect->Play();
    }
}

void ShopDailyRewardResult::DoClose()
{
    // Moved to a local first because closing may destroy this component, and its members with it,
    // before the callback runs.
    std::function<void()> complete = std::move(_completeFunc);
    ViewStack::CloseStackPopup(ViewName);
    if (complete) {
        complete();
    }
}

} // namespace Game
