/*
 * Draws a locked hero's tile and carries out the unlocks that cost diamonds or money. ShowHero
 * stores the id and template that the height, click and unlock methods depend on, and HideHero
 * clears them. The template's unlockStyle decides in each place which offer is shown, measured or
 * bought. UnlockHero is static and reports through callbacks, so the tile and HeroTmplView share
 * one purchase path and differ only in what they do afterwards.
 */
#include "screens/campaign/hero/HeroUnlockNode.h"

#include "account/MgrLang.h"
#include "account/MgrLog.h"
#include "account/MgrPayment.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/result/StageShopDiamond.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "progression/ExtraDropMgr.h"
#include "screens/campaign/equip/EquipLook.h"
#include "screens/campaign/hero/HeroOpendNode.h"
#include "screens/campaign/hero/HeroTmplView.h"
#include "screens/campaign/hero/NewHeroUnlock.h"

#include <cstdio>
#include <string>

namespace Game {

QV_REGISTER_TYPE(HeroUnlockNode)
QV_REGISTER_METHODS(HeroUnlockNode, OnClick, DoUnlockHero)

std::string HeroUnlockNode::PriceText(int hundredths)
{
    char text[32];
    // 499 gives "4.99" and 5 gives "0.05"; the longest int value takes 12 characters, well inside
    // the buffer.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(hundredths) / 100.0);
    return text;
}

void HeroUnlockNode::ShowHero(int heroId)
{
    _heroId = heroId;
    _heroTmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    gameObject()->SetActive(true);
    HeroOpendNode::ShowHeroLook(imgQuality.get(), imgIcon.get(), heroId);
    dotParam.SetDotParam(heroId);
    // Without a template the tile is still active with its look and dot set, but the soul bar and
    // offer keep their earlier state.
    if (_heroTmpl == nullptr) {
        return;
    }
    const MgrHero::HeroTemplate& tmpl = *_heroTmpl;
    HeroOpendNode::ShowSoulBar(
        pgSoul.get(), txtSoul.get(), MgrPlayer::getInstance()->GetHeroSoul(heroId), tmpl.unlockSoul, false);
    EquipLook::SetShown(nodeTxtUnlock.get(), tmpl.unlockStyle == MgrHero::HeroTemplate::Tp_Chapter);
    EquipLook::SetShown(nodeDiamondUnlock.get(), tmpl.unlockStyle == MgrHero::HeroTemplate::Tp_Diamond);
    EquipLook::SetShown(nodePaymentUnlock.get(), tmpl.unlockStyle == MgrHero::HeroTemplate::Tp_Payment);
    switch (tmpl.unlockStyle) {
    case MgrHero::HeroTemplate::Tp_Chapter: {
        // The second text is used only while the configured function is still closed and the
        // template has such a text. A showUnlockFuncId of 0 turns this off, so unlockDesc is
        // shown.
        const bool early = showUnlockFuncId > 0 && !MgrRoot::getInstance()->IsFuncOpend(showUnlockFuncId) &&
            !tmpl.unlockDesc2.empty();
        Utility::GameUI::SetText(txtUnlockDesc.get(), early ? tmpl.unlockDesc2 : tmpl.unlockDesc);
        break;
    }
    case MgrHero::HeroTemplate::Tp_Diamond:
        Utility::GameUI::SetText(txtDiamondUnlockCost.get(), std::nullopt, tmpl.unlockParam);
        break;
    case MgrHero::HeroTemplate::Tp_Payment:
        Utility::GameUI::SetText(txtPaymentUnlockCost.get(), std::nullopt, PriceText(tmpl.unlockParam));
        break;
    default:
        break;
    }
}

void HeroUnlockNode::HideHero()
{
    // Id 0 makes OnClick ignore the tile, and the null template stops DoUnlockHero.
    _heroId = 0;
    _heroTmpl = nullptr;
    gameObject()->SetActive(false);
    dotParam.SetDotParam(0);
}

float HeroUnlockNode::GetHeight() const
{
    if (_heroTmpl == nullptr) {
        return HeroOpendNode::HeightTo(this, nullptr);
    }
    // The height reaches down to the offer in use: the price node for store and diamond heroes,
    // but the soul bar for chapter heroes. A new unlock style needs a case here as well as in
    // ShowHero.
    switch (_heroTmpl->unlockStyle) {
    case MgrHero::HeroTemplate::Tp_Payment:
        return HeroOpendNode::HeightTo(this, nodePaymentUnlock.get());
    case MgrHero::HeroTemplate::Tp_Diamond:
        return HeroOpendNode::HeightTo(this, nodeDiamondUnlock.get());
    case MgrHero::HeroTemplate::Tp_Chapter:
        return HeroOpendNode::HeightTo(this, pgSoul.get());
    default:
        return HeroOpendNode::HeightTo(this, nullptr);
    }
}

void HeroUnlockNode::OnClick()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr || openView.get() == nullptr || _heroId == 0) {
        return;
    }
    const int heroId = _heroId;
    stack->PushSecondaryView(HeroTmplView::ViewName, openView.get(), [heroId](Engine::GameObject* view) {
        if (HeroTmplView* tmplView = view != nullptr ? view->GetComponent<HeroTmplView>() : nullptr) {
            tmplView->ShowHero(heroId);
        }
    });
}

// Styles other than diamond and payment do nothing, and neither callback runs.
void HeroUnlockNode::UnlockHero(
    const MgrHero::HeroTemplate& tmpl, std::function<void()> retry, std::function<void()> onUnlocked)
{
    const int heroId = tmpl.id;
    switch (tmpl.unlockStyle) {
    case MgrHero::HeroTemplate::Tp_Diamond: {
        MgrPlayer* players = MgrPlayer::getInstance();
        // This also covers a retry that comes after the hero was gained another way: nothing is
        // charged and onUnlocked is not called.
        if (players->GetPlayerData(heroId) != nullptr) {
            return;
        }
        if (!ExtraDropMgr::IsDiamondEnough(tmpl.unlockParam)) {
            // The purchase stops here; retry has to start it again from the top, which repeats the
            // ownership and balance checks.
            StageShopDiamond::Show(tmpl.unlockParam, std::move(retry), nullptr);
            StageFloatStr::Show(MgrLang::GetDesc("not enough diamond"));
            return;
        }
        // Diamonds are taken before the hero is opened, and onUnlocked comes last so that it finds
        // the hero already on the account.
        ExtraDropMgr::CostDiamond(tmpl.unlockParam);
        MgrLog::LogDiamondConsume("Hero_Unlock");
        players->OpenPlayer(MgrPlayer::CreatePlayerData(heroId));
        MgrServer::getInstance()->CommitAction("MainScene_UnlockHero", std::to_string(heroId));
        if (onUnlocked) {
            onUnlocked();
        }
        break;
    }
    case MgrHero::HeroTemplate::Tp_Payment:
        // The purchase's own reward hook grants the hero; the completion only presents it.
        MgrPayment::getInstance()->DoPay(tmpl.unlockDesc, std::move(onUnlocked));
        break;
    default:
        break;
    }
}

void HeroUnlockNode::DoUnlockHero()
{
    if (_heroTmpl == nullptr) {
        return;
    }
    // The tile may be gone when the shop or store answers. Only the retry needs it and tests the
    // reference; the popup works from the copied template and id.
    Engine::Ref<HeroUnlockNode> self(this);
    const int heroId = _heroId;
    const Engine::Ref<Engine::GameObject> popup = unlockView;
    UnlockHero(
        *_heroTmpl,
        [self] {
            if (HeroUnlockNode* node = self.get()) {
                node->DoUnlockHero();
            }
        },
        [popup, heroId] { NewHeroUnlock::DoShow(popup.get(), heroId); });
}

} // namespace Game
