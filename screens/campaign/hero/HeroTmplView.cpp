/*
 * Fills the page of a locked hero and turns its buttons into an unlock, a change of hero, a trial
 * fight or a way back. ShowHero sets the hero id, the template and both neighbours that the other
 * methods read, so it has to come first. Diamond and store unlocks run through
 * HeroUnlockNode::UnlockHero, while the soul unlock is carried out here. Both routes present the
 * hero in the new-hero popup and then call _toHeroMain.
 */
#include "screens/campaign/hero/HeroTmplView.h"

#include "account/MgrLang.h"
#include "account/MgrPlayer.h"
#include "account/MgrServer.h"
#include "battle/solo/RoomSoloScene.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "hero/roster/PlayerInfo.h"
#include "screens/campaign/equip/EquipLook.h"
#include "screens/campaign/hero/HeroList.h"
#include "screens/campaign/hero/HeroMain.h"
#include "screens/campaign/hero/HeroOpendNode.h"
#include "screens/campaign/hero/HeroOrigin.h"
#include "screens/campaign/hero/HeroUnlockNode.h"
#include "screens/campaign/hero/NewHeroUnlock.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(HeroTmplView)
QV_REGISTER_METHODS(HeroTmplView, DoUnlockHero, DoUnlockBySoul, DoSwitchLeft, DoSwitchRight, DoShowSource, DoTryPlay,
    DoReturn)

void HeroTmplView::ShowHero(int heroId)
{
    // Showing the current hero again does nothing, so the soul count and arrows are not redrawn
    // either.
    if (heroId == _heroId) {
        return;
    }
    MgrHero* heroes = MgrHero::getInstance();
    const MgrHero::HeroTemplate* tmpl = heroes->GetHeroTemplate(heroId);
    // An unknown id leaves the previous hero on the page, with _heroId and _heroTmpl still
    // matching.
    if (tmpl == nullptr) {
        return;
    }
    _heroId = heroId;
    _heroTmpl = tmpl;
    Utility::GameUI::SetText(txtQuality.get(), heroes->GetQualityName(tmpl->quality));
    if (txtQuality.get() != nullptr) {
        txtQuality->color = heroes->GetQualityColor(tmpl->quality);
    }
    Utility::GameUI::SetText(txtName.get(), tmpl->name);
    if (HeroRawImage* preview = heroRawImage.get()) {
        preview->ShowPlayer(heroId);
    }
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(tmpl->initStar);
    }
    // The stats are worked out from a newly created record, since the page is for a hero without
    // account data; the record is not opened on the account here.
    const std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(MgrPlayer::CreatePlayerData(heroId), true);
    Utility::GameUI::SetText(txtMaxHp.get(), std::nullopt, info->maxHp);
    Utility::GameUI::SetText(txtAttack.get(), std::nullopt, info->attack);
    HeroOpendNode::ShowSoulBar(
        pgSoul.get(), txtSoul.get(), MgrPlayer::getInstance()->GetHeroSoul(heroId), tmpl->unlockSoul, false);
    EquipLook::SetShown(nodeChapterUnlock.get(), tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Chapter);
    EquipLook::SetShown(nodeDiamondUnlock.get(), tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Diamond);
    EquipLook::SetShown(nodePaymentUnlock.get(), tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Payment);
    if (tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Diamond) {
        Utility::GameUI::SetText(txtDiamondUnlockCost.get(), std::nullopt, tmpl->unlockParam);
    } else if (tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Payment) {
        Utility::GameUI::SetText(txtPaymentUnlockCost.get(), std::nullopt, HeroUnlockNode::PriceText(tmpl->unlockParam));
    }
    if (HeroStarSkillView* skills = skillView.get()) {
        skills->Show(heroId);
    }
    // A neighbour of 0 means none and hides its arrow. In the order 4, 7, 9, hero 7 gets 4 and 9,
    // and hero 4 gets 0 and 7; a hero absent from the order gets 0 on both sides. The end test
    // comes first because at + 1 must not be formed from the end iterator.
    const std::vector<int> order = HeroList::LockedOrder();
    const auto at = std::find(order.begin(), order.end(), heroId);
    _switchHeroLeft = at != order.end() && at != order.begin() ? *(at - 1) : 0;
    _switchHeroRight = at != order.end() && at + 1 != order.end() ? *(at + 1) : 0;
    EquipLook::SetShown(btSwitchLeft.get(), _switchHeroLeft != 0);
    EquipLook::SetShown(btSwitchRight.get(), _switchHeroRight != 0);
}

void HeroTmplView::_toHeroMain()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr) {
        return;
    }
    // The callback carries the id rather than this view, which the pop below takes off the stack.
    const int heroId = _heroId;
    stack->PushSecondaryView(HeroMain::ViewName, heroMainView.get(), [heroId](Engine::GameObject* view) {
        if (HeroMain* main = view != nullptr ? view->GetComponent<HeroMain>() : nullptr) {
            main->ShowHero(heroId);
        }
    });
    stack->PopSecondaryView(std::string(ViewName));
}

void HeroTmplView::DoUnlockHero()
{
    if (_heroTmpl == nullptr) {
        return;
    }
    // The diamond shop or the store may answer after this view has gone. self is therefore tested
    // before use, while the popup template and hero id are held by value so that the popup can
    // open without the view.
    Engine::Ref<HeroTmplView> self(this);
    const Engine::Ref<Engine::GameObject> popup = unlockView;
    const int heroId = _heroId;
    HeroUnlockNode::UnlockHero(
        *_heroTmpl,
        [self] {
            if (HeroTmplView* view = self.get()) {
                view->DoUnlockHero();
            }
        },
        [self, popup, heroId] {
            NewHeroUnlock::DoShow(popup.get(), heroId);
            if (HeroTmplView* view = self.get()) {
                view->_toHeroMain();
            }
        });
}

void HeroTmplView::DoUnlockBySoul()
{
    MgrPlayer* players = MgrPlayer::getInstance();
    // An owned hero stops here, before any souls are spent.
    if (_heroTmpl == nullptr || players->GetPlayerData(_heroId) != nullptr) {
        return;
    }
    if (!players->IsHeroSoulUnlockable(_heroId)) {
        StageFloatStr::Show(MgrLang::GetDesc("Not enough survivor - cards"));
        return;
    }
    // The price goes first, then the hero is opened, and the action is committed once both changes
    // are made.
    players->CostHeroSoul(_heroId, _heroTmpl->unlockSoul);
    players->OpenPlayer(MgrPlayer::CreatePlayerData(_heroId));
    MgrServer::getInstance()->CommitAction("MainScene_UnlockHero", std::to_string(_heroId));
    NewHeroUnlock::DoShow(unlockView.get(), _heroId);
    _toHeroMain();
}

void HeroTmplView::DoSwitchLeft()
{
    if (_switchHeroLeft != 0) {
        ShowHero(_switchHeroLeft);
    }
}

void HeroTmplView::DoSwitchRight()
{
    if (_switchHeroRight != 0) {
        ShowHero(_switchHeroRight);
    }
}

void HeroTmplView::DoShowSource() { HeroOrigin::Open(heroOriginPrefab.get(), _heroId); }

void HeroTmplView::DoTryPlay()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        // The arrows may have moved on from the hero the view was pushed with.
        const int heroId = _heroId;
        stack->SetViewInitFunc(gameObject(), HeroMain::ReturnFromTrial([heroId](Engine::GameObject* view) {
            if (HeroTmplView* tmplView = view != nullptr ? view->GetComponent<HeroTmplView>() : nullptr) {
                tmplView->ShowHero(heroId);
            }
        }));
        // The init function is in place before the views are paused and DoSolo starts. Without a
        // stack the trial still starts, with no return prepared.
        stack->DoViewSnapPause();
    }
    RoomSoloScene::DoSolo(_heroId);
}

void HeroTmplView::DoReturn()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        // This is the name HeroUnlockNode::OnClick pushes the view under, so the two must stay the
        // same.
        stack->PopSecondaryView(std::string(ViewName));
    }
}

} // namespace Game
