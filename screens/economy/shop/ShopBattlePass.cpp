/*
 * Shows the battle pass offer, or collapses its section to height 0 when nothing is on sale. The
 * page's query, enabling, a save change, the half-second tick and a finished payment all end in
 * _update, which asks IsOfferLive and resizes the section. _init has to record the full height
 * before the first collapse.
 */
#include "screens/economy/shop/ShopBattlePass.h"

#include "account/MgrEdition.h"
#include "account/MgrPayment.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassView.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/shop/ShopPage.h"

namespace Game {

QV_REGISTER_TYPE(ShopBattlePass)
QV_REGISTER_METHODS(ShopBattlePass, DoBuyVip)

bool ShopBattlePass::IsOfferLive()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    if (!pass.IsBattlePassOpened() || pass.IsVip()) {
        return false;
    }
    // The null test also protects _update, which reads payCost from the template without testing
    // it again. A time left of exactly 0 still counts as live.
    return pass.battlePassTmpl() != nullptr && BattlePassView::TimeLeft() >= 0;
}

void ShopBattlePass::Awake() { _init(); }

void ShopBattlePass::_init()
{
    // Only the first positive height is kept. After a collapse the node itself reads 0, so the
    // full height could not be recovered from it.
    if (_oriHeight <= 0.0f) {
        _oriHeight = ScreenNodes::HeightOf(ScreenNodes::RectOf(this));
    }
}

bool ShopBattlePass::IsCanShow()
{
    if (!MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_ShopBattlePass)) {
        return false;
    }
    _init();
    _update();
    // True even without a live offer: the edition permission alone decides whether the section is
    // listed.
    return true;
}

void ShopBattlePass::OnEnable()
{
    // Registers the save key before listening to it.
    MgrBattlePass::getInstance()->battlePassData();
    Engine::Ref<ShopBattlePass> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrBattlePass::DataSaveTag, [self] {
        if (ShopBattlePass* s = self.get()) {
            s->_update();
        }
    });
    _update();
}

void ShopBattlePass::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrBattlePass::DataSaveTag, _listener);
}

void ShopBattlePass::Update()
{
    _activeTimeTick += Engine::Time::deltaTime();
    // The sales window can run out without any save change, so the listener alone would not notice
    // it.
    if (_activeTimeTick >= 0.5f) {
        _activeTimeTick = 0.0f;
        _update();
    }
}

void ShopBattlePass::_update()
{
    const bool live = IsOfferLive();
    ScreenNodes::SetShown(nodeShow.get(), live);
    if (live) {
        const MgrBattlePass::BattlePassTemplate* tmpl = MgrBattlePass::getInstance()->battlePassTmpl();
        // payCost is in hundredths: 1250 gives 12.5.
        Utility::GameUI::SetText(txtVipCost.get(), std::nullopt, static_cast<double>(tmpl->payCost) / 100.0);
    }
    Engine::RectTransform* rect = ScreenNodes::RectOf(this);
    const float height = live ? _oriHeight : 0.0f;
    // An unchanged height ends here, so the regular tick does not lay out the whole page each
    // time.
    if (rect == nullptr || ScreenNodes::HeightOf(rect) == height) {
        return;
    }
    ScreenNodes::SetHeight(rect, height);
    // The sections below close up (or make room) at once, not at the page's next refresh.
    if (ShopPage* page = GetComponentInParent<ShopPage>()) {
        page->LayoutSections();
    }
}

void ShopBattlePass::DoBuyVip()
{
    if (MgrBattlePass::getInstance()->IsVip()) {
        return;
    }
    // The payment may finish after this section is gone, so the callback checks the reference
    // before redrawing.
    Engine::Ref<ShopBattlePass> self(this);
    MgrPayment::getInstance()->DoPay(MgrPayment::Pay_BuyBattlePass, [self] {
        if (ShopBattlePass* s = self.get()) {
            s->_update();
        }
    });
}

} // namespace Game
