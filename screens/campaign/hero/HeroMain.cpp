/*
 * Runs the detail page of one owned hero, with a star page, an equipment page, arrows to the
 * neighbours and a trial battle. ShowHero changes the hero and picks the page; _showHero draws
 * what both pages share, and _showPageStar or _showPageEquip draws the rest. _heroId and _heroTmpl
 * change together, and _equipHeroDirty tells _showPageEquip that _showHero has run since the bag's
 * filter was last set there. A listener held between OnEnable and OnDisable redraws after
 * equipment changes. FixedUpdate compares the hero's attributes at intervals and floats the
 * difference.
 */
#include "screens/campaign/hero/HeroMain.h"

#include "account/MgrLang.h"
#include "account/MgrLog.h"
#include "account/MgrMagicPower.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/solo/RoomSoloScene.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/config/TextFormat.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "guide/dot/MgrRedDot.h"
#include "hero/roster/PlayerInfo.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipEnhanceView.h"
#include "screens/campaign/equip/EquipLook.h"
#include "screens/campaign/hero/HeroFloatStr.h"
#include "screens/campaign/hero/HeroList.h"
#include "screens/campaign/hero/HeroOpendNode.h"
#include "screens/campaign/hero/HeroOrigin.h"
#include "screens/main/MainPageCtrl.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(HeroMain)
QV_REGISTER_METHODS(HeroMain, DoShowPageStar, DoShowPageEquip, DoUpgrade, DoSwitchLeft, DoSwitchRight,
    OnClickEquipFilter, OnClickFuse, DoShowSource, DoTryPlay, DoReturn)

namespace {

// Sets enabled and interactable together; the page methods use it to switch off the button of the
// page that is already open.
void SetButton(Engine::Button* bt, bool on)
{
    if (bt != nullptr) {
        bt->SetEnabled(on);
        bt->interactable = on;
    }
}

} // namespace

void HeroMain::Awake()
{
    _animator = gameObject()->GetComponent<Engine::Animator>();
    if (auto* rect = btTry.get() != nullptr ? dynamic_cast<Engine::RectTransform*>(btTry->transform()) : nullptr) {
        // Kept because _showPageStar moves this button when there is no next star and needs the
        // old place to put it back.
        _oriBtTryPos = rect->anchoredPosition();
    }
}

void HeroMain::OnEnable()
{
    Engine::Ref<HeroMain> self(this);
    _equipListener = MgrData::getInstance()->AddGroupChangeListener(MgrEquipData::DataSaveGroup, [self] {
        HeroMain* s = self.get();
        // Nothing is drawn until a hero with a player record has been chosen.
        if (s == nullptr || MgrPlayer::getInstance()->GetPlayerData(s->_heroId) == nullptr) {
            return;
        }
        if (s->pageEquip.get() != nullptr && s->pageEquip->gameObject()->activeSelf()) {
            s->_showPageEquip();
        }
        // Called here in any case, because _showPageEquip resets the bag only when that page is
        // open and _equipHeroDirty is set.
        s->_resetBag();
        s->_showHero();
    });
}

void HeroMain::OnDisable()
{
    MgrData::getInstance()->RemoveGroupChangeListener(MgrEquipData::DataSaveGroup, _equipListener);
}

// A piece that a hero already wears is refused whatever the filter. Under ShowTypeAll the others
// pass; otherwise the template's subType must be 0 or the hero's id, so for hero 7 a piece of
// subType 3 is left out.
bool HeroMain::IsCanShowEquip(const EquipData& eqData) const
{
    if (MgrEquipData::getInstance()->GetEquipedPlayerId(eqData) > 0) {
        return false;
    }
    if (_showEquipTypes[_showEquipTypeIndex] == ShowTypeAll) {
        return true;
    }
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(eqData.tmplId);
    return tmpl != nullptr && (tmpl->subType == 0 || tmpl->subType == _heroId);
}

// The test reads _heroId and _showEquipTypeIndex, so the bag has to be given it again after either
// one changes.
void HeroMain::_resetBag()
{
    if (BagEquipList* bag = bagEquipList.get()) {
        Engine::Ref<HeroMain> self(this);
        bag->SetIsCanShowFunc([self](const EquipData& eqData) {
            const HeroMain* s = self.get();
            return s != nullptr && s->IsCanShowEquip(eqData);
        });
    }
}

// The hero already shown, or an id without a record or template, leaves the page as it is. Both
// lookups come before the first assignment, so _heroId and _heroTmpl cannot end up naming
// different heroes.
void HeroMain::ShowHero(int heroId)
{
    if (heroId == _heroId) {
        return;
    }
    PlayerData* record = MgrPlayer::getInstance()->GetPlayerData(heroId);
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    if (record == nullptr || tmpl == nullptr) {
        return;
    }
    _heroId = heroId;
    _heroTmpl = tmpl;
    // Zero means that no earlier value is known. Without this, _checkHeroAttr would float the
    // difference between the old hero and the new one.
    _lastHeroMaxHp = 0;
    _lastHeroAttack = 0;
    // Has to come before the page is chosen, because it gives the bag its hero and sets the flag
    // that _showPageEquip reads.
    _showHero();

    const std::vector<int> order = HeroList::OwnedOrder();
    const auto at = std::find(order.begin(), order.end(), heroId);
    // With the order 3, 7, 5 and hero 7, the left neighbour is 3 and the right one 5. For hero 3
    // the left is 0, which means none and hides that arrow.
    _switchHeroLeft = at != order.end() && at != order.begin() ? *(at - 1) : 0;
    _switchHeroRight = at != order.end() && at + 1 != order.end() ? *(at + 1) : 0;
    EquipLook::SetShown(btSwitchLeft.get(), _switchHeroLeft != 0);
    EquipLook::SetShown(btSwitchRight.get(), _switchHeroRight != 0);

    EquipLook::SetShown(btStar.get(), true);
    EquipLook::SetShown(btEquip.get(), true);
    const bool starOpen = pageStar.get() != nullptr && pageStar->gameObject()->activeSelf();
    const bool equipOpen = pageEquip.get() != nullptr && pageEquip->gameObject()->activeSelf();
    // The page that is open stays open when the hero changes. With neither open, the star page
    // comes up only if the hero can gain a star now.
    if (starOpen || (!equipOpen && MgrRedDot::IsHeroCanUpgradeStar(*record))) {
        DoShowPageStar();
    } else {
        DoShowPageEquip();
    }
    dotParam.SetDotParam(heroId);
}

// Draws from the current record and leaves _lastHeroMaxHp and _lastHeroAttack alone, so a redraw
// after an upgrade or an equipment change does not swallow the floating text.
void HeroMain::_showHero()
{
    PlayerData* record = MgrPlayer::getInstance()->GetPlayerData(_heroId);
    if (record == nullptr || _heroTmpl == nullptr) {
        return;
    }
    MgrHero* heroes = MgrHero::getInstance();
    Utility::GameUI::SetText(txtQuality.get(), heroes->GetQualityName(_heroTmpl->quality));
    if (txtQuality.get() != nullptr) {
        txtQuality->color = heroes->GetQualityColor(_heroTmpl->quality);
    }
    Utility::GameUI::SetText(txtName.get(), _heroTmpl->name);
    if (HeroRawImage* preview = heroRawImage.get()) {
        preview->ShowPlayer(_heroId);
    }
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(record->star);
    }
    const std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(*record, false);
    Utility::GameUI::SetText(txtMaxHp.get(), std::nullopt, info->maxHp);
    Utility::GameUI::SetText(txtAttack.get(), std::nullopt, info->attack);
    if (BagEquipList* bag = bagEquipList.get()) {
        bag->hero = _heroId;
    }
    // Cleared by _showPageEquip once it has given the bag its filter again, which may be much
    // later if the star page is open.
    _equipHeroDirty = true;
}

void HeroMain::DoShowPageStar()
{
    SetButton(btStar.get(), false);
    SetButton(btEquip.get(), true);
    EquipLook::SetShown(pageStar.get(), true);
    EquipLook::SetShown(pageEquip.get(), false);
    // False because the page is only being opened, so the skill view shows the present state and
    // not an upgrade.
    _showPageStar(false);
}

void HeroMain::DoShowPageEquip()
{
    SetButton(btStar.get(), true);
    SetButton(btEquip.get(), false);
    EquipLook::SetShown(pageStar.get(), false);
    EquipLook::SetShown(pageEquip.get(), true);
    // The next star's gains belong to the star page.
    EquipLook::SetShown(txtMaxHpAdd.get(), false);
    EquipLook::SetShown(txtAttackAdd.get(), false);
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("ShowEquip", 0, 0.0f);
    }
    _showPageEquip();
}

void HeroMain::_showPageEquip()
{
    const PlayerData* record = MgrPlayer::getInstance()->GetPlayerData(_heroId);
    if (record == nullptr || _heroTmpl == nullptr) {
        return;
    }
    if (BagEquipList* bag = bagEquipList.get()) {
        if (_heroTmpl->equipSubType != bag->equipSubType()) {
            bag->SetEquipSubType(_heroTmpl->equipSubType);
        }
        // Reset only if _showHero ran in the meantime; merely switching between the pages leaves
        // the bag's filter alone.
        if (_equipHeroDirty) {
            _equipHeroDirty = false;
            _resetBag();
        }
    }
    // Stops at the shorter of the two, so a page with fewer slots than equipment types is not read
    // past its end.
    for (size_t i = 0; i < MgrEquip::HeroEquipTypes.size() && i < equipComps.size(); ++i) {
        EquipComp* slot = equipComps[i].get();
        if (slot == nullptr) {
            continue;
        }
        // A hero with no equips array, or with one that is too short, counts as wearing nothing
        // there: with three entries, slot 3 gets id 0 and is drawn empty.
        const int id = record->equips && i < record->equips->size() ? (*record->equips)[i] : 0;
        if (id != 0) {
            slot->ShowEquip(id, _heroId);
        } else {
            slot->ShowEquipEmpty(_heroId);
        }
    }
    Utility::GameUI::SetText(txtBagEquipFilter.get(), _showEquipTypes[_showEquipTypeIndex]);
}

void HeroMain::_showPageStar(bool upgraded)
{
    const PlayerData* record = MgrPlayer::getInstance()->GetPlayerData(_heroId);
    if (record == nullptr || _heroTmpl == nullptr) {
        return;
    }
    // A hero at star 3 asks for the entry of star 4. Null means there is no further star, and the
    // cost, the gains and the upgrade button are hidden below.
    const auto* next = _heroTmpl->GetStarUpgradeInfo(record->star + 1);
    const int souls = MgrPlayer::getInstance()->GetHeroSoul(_heroId);
    EquipLook::SetShown(nodeUpgrade.get(), next != nullptr);
    if (auto* rect = btTry.get() != nullptr ? dynamic_cast<Engine::RectTransform*>(btTry->transform()) : nullptr) {
        // With nodeUpgrade hidden the trial button moves to the zero position; otherwise it goes
        // back to where Awake found it, since an earlier hero may have moved it.
        rect->SetAnchoredPosition(next != nullptr ? _oriBtTryPos : Engine::Vector2(0.0f, 0.0f));
    }
    HeroOpendNode::ShowSoulBar(pgSoul.get(), txtSoul.get(), souls, next != nullptr ? next->needSoul : 0, next == nullptr);
    EquipLook::SetShown(txtMaxHpAdd.get(), next != nullptr);
    EquipLook::SetShown(txtAttackAdd.get(), next != nullptr);
    // Offered only while souls are short: 30 of 50 shows it, 50 of 50 does not.
    EquipLook::SetShown(btSource.get(), next != nullptr && souls < next->needSoul);
    EquipLook::SetShown(btUpgrade.get(), next != nullptr);
    if (next != nullptr) {
        Utility::GameUI::SetText(txtMaxHpAdd.get(), std::nullopt, next->addMaxHp);
        Utility::GameUI::SetText(txtAttackAdd.get(), std::nullopt, next->addAttack);
        Utility::GameUI::SetText(txtUpgradeCost.get(), std::nullopt, next->needCoin);
    }
    if (HeroStarSkillView* skills = skillView.get()) {
        if (upgraded) {
            // DoUpgrade has already raised the star, so star - 1 is the one before: after going
            // from 3 to 4 this passes 3.
            skills->DoShowUpgrade(_heroId, record->star - 1);
        } else {
            skills->Show(_heroId);
        }
    }
}

// Both costs are checked before either is paid, so a refusal takes nothing. Souls come first, so a
// player short of both sees only the message about them.
void HeroMain::DoUpgrade()
{
    MgrPlayer* players = MgrPlayer::getInstance();
    PlayerData* record = players->GetPlayerData(_heroId);
    const auto* next = record != nullptr && _heroTmpl != nullptr ? _heroTmpl->GetStarUpgradeInfo(record->star + 1)
                                                                 : nullptr;
    if (next == nullptr) {
        return;
    }
    if (!players->IsHeroSoulEnough(_heroId, next->needSoul)) {
        StageFloatStr::Show(MgrLang::GetDesc("Not enough survivor - cards"));
        return;
    }
    MgrRoot* root = MgrRoot::getInstance();
    if (!root->IsCoinEnough(next->needCoin)) {
        StageFloatStr::Show(MgrLang::GetDesc("not enough coin"));
        return;
    }
    root->CostCoin(next->needCoin);
    players->CostHeroSoul(_heroId, next->needSoul);
    // The star must go up before the calls below: CaculatePlayerData works on this record, and the
    // log and the redraw read the new star.
    record->star += 1;
    MgrPlayer::CaculatePlayerData(*record);
    MgrPlayer::SetDirty();
    MgrMagicPower::getInstance()->CaculateMagicPower();
    MgrLog::LogHeroStar(_heroId, record->star);
    MgrServer::getInstance()->CommitAction("Hero_Upgrade", std::to_string(_heroId));
    if (starEffect) {
        starEffect->Play();
    }
    // Common parts first, then the star page with its upgrade display. Since the last seen values
    // are kept, the next _checkHeroAttr finds the gain and floats it.
    _showHero();
    _showPageStar(true);
}

void HeroMain::DoSwitchLeft()
{
    if (_switchHeroLeft != 0) {
        ShowHero(_switchHeroLeft);
    }
}

void HeroMain::DoSwitchRight()
{
    if (_switchHeroRight != 0) {
        ShowHero(_switchHeroRight);
    }
}

void HeroMain::OnClickEquipFilter()
{
    // Wraps around at the end: with two filters, index 1 goes back to 0. The index moves before
    // the bag is reset, because IsCanShowEquip reads it.
    _showEquipTypeIndex = (_showEquipTypeIndex + 1) % _showEquipTypes.size();
    Utility::GameUI::SetText(txtBagEquipFilter.get(), _showEquipTypes[_showEquipTypeIndex]);
    _resetBag();
}

void HeroMain::OnClickFuse()
{
    if (MgrEquip::IsEquipEnhanceOpen()) {
        EquipEnhanceView::DoShow(equipEnhancePrefab.get());
    } else {
        StageFloatStr::Show(MgrLang::GetDesc("Unlock in Chapter2"));
    }
}

void HeroMain::DoShowSource() { HeroOrigin::Open(heroOriginPrefab.get(), _heroId); }

void HeroMain::DoTryPlay()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        // The arrows may have moved on from the hero the view was pushed with.
        const int heroId = _heroId;
        const bool starPage = pageStar.get() != nullptr && pageStar->gameObject()->activeSelf();
        // Registered before the views are paused and the battle starts. Hero and page go in as
        // copied values, and the function works on the view it is given, so it does not depend on
        // this object still being there.
        stack->SetViewInitFunc(gameObject(), ReturnFromTrial([heroId, starPage](Engine::GameObject* view) {
            HeroMain* main = view != nullptr ? view->GetComponent<HeroMain>() : nullptr;
            if (main == nullptr) {
                return;
            }
            main->ShowHero(heroId);
            // ShowHero picks a page by its own rule, so the page noted before the trial is brought
            // back only where the two differ.
            const bool starOpen = main->pageStar.get() != nullptr && main->pageStar->gameObject()->activeSelf();
            if (starPage && !starOpen) {
                main->DoShowPageStar();
            } else if (!starPage && starOpen) {
                main->DoShowPageEquip();
            }
        }));
        stack->DoViewSnapPause();
    }
    RoomSoloScene::DoSolo(_heroId);
}

// Notes the main page's tab now and returns a function that first restores the tab and then runs
// show on the view. Without a main page the index is -1 and the tab step is skipped.
ViewStack::ViewInitFunc HeroMain::ReturnFromTrial(std::function<void(Engine::GameObject*)> show)
{
    // The main page sits hidden under the secondary views.
    const MainPageCtrl* tabs = Engine::FindObjectOfType<MainPageCtrl>(true);
    const int page = tabs != nullptr ? tabs->pageIndex : -1;
    return [page, show = std::move(show)](Engine::GameObject* view) {
        // Looked up again on return and not captured, because the object found before the battle
        // may no longer exist.
        if (MainPageCtrl* again = page >= 0 ? Engine::FindObjectOfType<MainPageCtrl>(true) : nullptr) {
            again->ShowPageAtOnce(page);
        }
        if (show) {
            show(view);
        }
    };
}

void HeroMain::DoReturn() { StartCoroutine(_return()); }

// Starts the exit animation and pops the view 0.17 seconds later, so that it can be seen before
// the view goes.
Engine::Routine HeroMain::_return()
{
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("exit", 0, 0.0f);
    }
    co_await Engine::WaitForSecondsRealtime{0.17f};
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->PopSecondaryView(std::string(ViewName));
    }
}

void HeroMain::FixedUpdate()
{
    _checkLastHeroAttrTick += Engine::Time::fixedUnscaledDeltaTime();
    // The count restarts from 0 and drops the excess, so checks lie slightly more than half a
    // second apart.
    if (_checkLastHeroAttrTick <= 0.5f) {
        return;
    }
    _checkLastHeroAttrTick = 0.0f;
    _checkHeroAttr();
}

void HeroMain::_checkHeroAttr()
{
    ViewStack* stack = ViewStack::getInstance();
    // A negative layer means it has not been looked up yet; after the first check the value is
    // kept.
    if (_viewLayer < 0) {
        _viewLayer = stack != nullptr ? stack->GetNodeViewLayer(transform()) : 0;
    }
    if (stack != nullptr && !stack->IsViewLayerVisible(_viewLayer)) {
        // The last values stay untouched while the view is not visible, so a change made in the
        // meantime is floated at the first check after it can be seen again.
        return;
    }
    const PlayerData* record = MgrPlayer::getInstance()->GetPlayerData(_heroId);
    if (record == nullptr) {
        return;
    }
    const std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(*record, false);
    if (_lastHeroMaxHp != 0) {
        const int hpGain = info->maxHp - _lastHeroMaxHp;
        const int attackGain = info->attack - _lastHeroAttack;
        // One text at most per check, and gains go first. With a power-up prefab set, 50 more hp
        // and 3 less attack float as 50 and 0, so the loss is not mentioned; 20 less hp and 3 less
        // attack float as a power-down with 20 and 3.
        if ((hpGain > 0 || attackGain > 0) && powerUpPrefab.get() != nullptr) {
            _floatChange(powerUpPrefab.get(), powerUpNode.get(), powerUpMaxHp, powerUpAttack, std::max(hpGain, 0),
                std::max(attackGain, 0));
        } else if ((hpGain < 0 || attackGain < 0) && powerDownPrefab.get() != nullptr) {
            _floatChange(powerDownPrefab.get(), powerDownNode.get(), powerDownMaxHp, powerDownAttack,
                std::max(-hpGain, 0), std::max(-attackGain, 0));
        }
    }
    // Stored whether or not a text was floated, so the same change is not reported twice.
    _lastHeroMaxHp = info->maxHp;
    _lastHeroAttack = info->attack;
}

// Takes amounts of 0 or more, and an amount of 0 leaves out its line; if both are positive, attack
// goes on a second line below hp. The object comes from the pool and HeroFloatStr returns it when
// its time is up, so nothing here has to release it.
void HeroMain::_floatChange(const Engine::GameObject* prefab, Engine::RectTransform* node, const std::string& hpKey,
    const std::string& attackKey, int hp, int attack)
{
    Engine::GameObject* obj = Utility::GameObjectPool::Fetch(prefab);
    if (obj == nullptr) {
        return;
    }
    obj->transform()->SetParent(node, false);
    obj->SetActive(true);
    std::string text;
    if (hp > 0) {
        text = Utility::TextFormat::Format(MgrLang::GetDesc(hpKey), {hp});
    }
    if (attack > 0) {
        if (!text.empty()) {
            text += '\n';
        }
        text += Utility::TextFormat::Format(MgrLang::GetDesc(attackKey), {attack});
    }
    if (HeroFloatStr* floating = obj->GetComponent<HeroFloatStr>()) {
        floating->DoShow(text);
    }
}

} // namespace Game
