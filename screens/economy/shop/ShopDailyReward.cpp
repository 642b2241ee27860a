/*
 * Runs the daily reward rows. _show redraws them every half second, and DoAdv takes a reward: a
 * free take goes straight to _doReward, any other reaches it through the callback of the rewarded
 * video. _doReward chooses the tier and the critical state, counts the take and starts _grant,
 * which gives out everything before its first wait and only then plays the flight and opens the
 * popup. Both are static, so a take can finish without the section that began it.
 */
#include "screens/economy/shop/ShopDailyReward.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrEquip.h"
#include "progression/RewardRoll.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/currency/CurrencyCoin.h"
#include "screens/economy/currency/CurrencyDiamond.h"
#include "screens/economy/shop/ShopDailyRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(ShopDailyReward)
QV_REGISTER_METHODS(ShopDailyReward, DoAdv)

namespace {

// Shows the node; true when it was hidden before.
bool Reveal(const Engine::Component* c)
{
    // Read before SetShown changes it. A null component counts as not hidden, so a row lacking the
    // node reports no reveal.
    const bool wasHidden = c != nullptr && !c->gameObject()->activeSelf();
    ScreenNodes::SetShown(c, true);
    return wasHidden;
}

} // namespace

void ShopDailyReward::Awake() { _show(); }

void ShopDailyReward::Update()
{
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick <= 0.0f) {
        // Set to 0.5 rather than increased by it, so one long frame leads to a single redraw and
        // not a burst of them.
        _timeTick = 0.5f;
        _show();
    }
}

void ShopDailyReward::_show()
{
    MgrShop& shop = *MgrShop::getInstance();
    for (size_t i = 0; i < rwdInfos.size(); ++i) {
        const MgrShop::DailyRewardTemplate* tmpl = shop.GetDailyRewardTemplate(static_cast<int>(i) + 1);
        if (tmpl == nullptr) {
            continue;
        }
        const RewardInfo& info = rwdInfos[i];
        const int freeLeft = shop.GetDailyRewardFreeLeftAmount(*tmpl);
        const int advLeft = shop.GetDailyRewardAdvLeftAmount(*tmpl);
        bool revealed = false;
        // A row is in one of three states: waiting, free or video, with free takes offered first.
        // With 1 free and 2 video takes left it shows the free button and 1; after that take, the
        // video button and 2; after those, the countdown to the refresh.
        if (freeLeft + advLeft <= 0) {
            ScreenNodes::SetShown(info.btAdv.get(), false);
            ScreenNodes::SetShown(info.btFree.get(), false);
            ScreenNodes::SetShown(info.ndAdv.get(), false);
            revealed = Reveal(info.ndAdvTime.get());
            // Seconds until the refresh: a refresh time of 5000 with the clock at 4940 leaves 60.
            const int32_t left = shop.GetDailyRewardAdvNextRefreshTime(*tmpl) - Utility::GameDate::GetUnixTime();
            Utility::GameUI::SetTextTime2(info.txtAdvTime.get(), left);
        } else {
            ScreenNodes::SetShown(info.ndAdv.get(), true);
            ScreenNodes::SetShown(info.ndAdvTime.get(), false);
            if (freeLeft > 0) {
                ScreenNodes::SetShown(info.btAdv.get(), false);
                revealed = Reveal(info.btFree.get());
                Utility::GameUI::SetText(info.txtAdv.get(), std::nullopt, freeLeft);
            } else {
                ScreenNodes::SetShown(info.btFree.get(), false);
                revealed = Reveal(info.btAdv.get());
                Utility::GameUI::SetText(info.txtAdv.get(), std::nullopt, advLeft);
            }
        }
        // Only a button or countdown that went from hidden to shown reports to the canvas, so the
        // regular redraws of an unchanged row do not.
        if (revealed) {
            MainCanvas::OnObjectDirty();
        }
        const MgrShop::DailyRewardTemplate::RewardTmpl* tier = tmpl->GetRewardTmpl();
        if (tier == nullptr) {
            continue;
        }
        // New entries start as null, so the first pass always sets the description. Later passes
        // compare the tier's address, not its text.
        _descShown.resize(rwdInfos.size(), nullptr);
        if (info.txtDesc.get() != nullptr && _descShown[i] != tier) {
            Utility::GameUI::SetText(info.txtDesc.get(), tier->desc);
            _descShown[i] = tier;
        }
        // A tier without a critical take has no count to show.
        ScreenNodes::SetShown(info.txtCritical.get(), tier->extraCriticalTimes > 0);
        if (info.txtCritical.get() != nullptr && tier->extraCriticalTimes > 0) {
            const MgrShop::ShopDailyReward* saved = shop.GetDataShopDailyReward(tmpl->id);
            const int count = saved != nullptr ? saved->extraCriticalCount : 0;
            // With extraCriticalTimes 5 and a saved count of 3 the row shows 2; without a saved
            // record the count is 0 and it shows 5.
            Utility::GameUI::SetText(info.txtCritical.get(), std::nullopt, tier->extraCriticalTimes - count);
        }
    }
}

void ShopDailyReward::DoAdv(int id)
{
    MgrShop& shop = *MgrShop::getInstance();
    const MgrShop::DailyRewardTemplate* tmpl = shop.GetDailyRewardTemplate(id);
    // A row with an empty advId is refused here even when it has free takes left.
    if (tmpl == nullptr || tmpl->advId.empty() || shop.GetDailyRewardLeftAmount(*tmpl) <= 0) {
        return;
    }
    if (shop.GetDailyRewardFreeLeftAmount(*tmpl) > 0) {
        _doReward(*tmpl, _flyFrom(id), rwdResultPrefab);
        _show();
        return;
    }
    Engine::Ref<ShopDailyReward> self(this);
    // Copied apart from self because the callback needs the prefab even if the section no longer
    // exists.
    Engine::Ref<Engine::GameObject> prefab = rwdResultPrefab;
    MgrAdvertisement::getInstance()->DoAdv(
        tmpl->advId,
        [self, prefab, id] {
            // Time passes while the video plays, so the row is looked up again by id and its
            // remaining takes are tested again instead of relying on the earlier check.
            MgrShop& s = *MgrShop::getInstance();
            const MgrShop::DailyRewardTemplate* row = s.GetDailyRewardTemplate(id);
            if (row == nullptr || s.GetDailyRewardLeftAmount(*row) <= 0) {
                return;
            }
            // The watched video is due its take even when the section is gone by now.
            ShopDailyReward* section = self.get();
            _doReward(*row, section != nullptr ? section->_flyFrom(id) : Engine::Vector3(0.0f, 0.0f, 0.0f), prefab);
            if (section != nullptr) {
                section->_show();
            }
        },
        nullptr);
}

Engine::Vector3 ShopDailyReward::_flyFrom(int id) const
{
    const size_t entry = static_cast<size_t>(id - 1);
    if (entry < rwdInfos.size() && rwdInfos[entry].ndFly.get() != nullptr) {
        return rwdInfos[entry].ndFly->position();
    }
    // With no such entry or no fly node the flight starts from the origin; the reward itself does
    // not depend on this position.
    return Engine::Vector3(0.0f, 0.0f, 0.0f);
}

void ShopDailyReward::_doReward(
    const MgrShop::DailyRewardTemplate& tmpl, Engine::Vector3 flyFrom, const Engine::Ref<Engine::GameObject>& prefab)
{
    const MgrShop::DailyRewardTemplate::RewardTmpl* tier = tmpl.GetRewardTmpl();
    // Returns before the take is counted, so a row without a tier uses nothing up.
    if (tier == nullptr) {
        Engine::Debug::LogError("ShopDailyReward " + std::to_string(tmpl.id) + " has no tier in force");
        return;
    }
    MgrShop& shop = *MgrShop::getInstance();
    // Read before the take is counted.
    const bool critical = shop.IsDailyRewardOnCritical(tmpl);
    shop.CostDailyRewardAdvAmount(tmpl);
    _grant(tmpl.id, *tier, critical, flyFrom, prefab);
}

// A coroutine that resumes in later frames, so it holds its own copies of the tier, the position
// and the prefab reference rather than references to the caller's.
Engine::Task<> ShopDailyReward::_grant(int id, MgrShop::DailyRewardTemplate::RewardTmpl tier, bool critical,
    Engine::Vector3 flyFrom, Engine::Ref<Engine::GameObject> resultPrefab)
{
    MgrRoot& root = *MgrRoot::getInstance();
    const ExtraDropInstance& common = tier.commonReward;
    const int amount = common.paramA;
    switch (common.type) {
    case ExtraDropInstance::Tp_Coin:
        root.dataRoot->coin = Utility::SaturatingAdd(root.dataRoot->coin, amount);
        // The balance is already raised; this records the same amount separately as a delayed
        // display. The aether case shows the pairing: added here, taken back after the commit.
        root.ChangeDelayShowCoin(amount, 0);
        break;
    case ExtraDropInstance::Tp_Diamond:
        root.dataRoot->diamond = Utility::SaturatingAdd(root.dataRoot->diamond, amount);
        root.ChangeDelayShowDiamond(amount, 0);
        break;
    case ExtraDropInstance::Tp_Aether:
        root.dataRoot->aether = Utility::SaturatingAdd(root.dataRoot->aether, amount);
        root.ChangeDelayShowAether(amount, 0);
        break;
    default:
        break;
    }
    // The critical drop replaces the ordinary one and is not added to it. An empty config path
    // means no roll, and rolled stays empty.
    const ExtraDropParam& extra = critical ? tier.extraCriticalDrop : tier.extraDrop;
    std::vector<ExtraDropInstance> rolled;
    if (!extra.configPath.empty()) {
        rolled = RewardRoll::Roll(extra);
    }
    // Whatever the roll gave is the player's; pieces are made at the default level.
    RewardRoll::Apply(rolled);
    // The popup shows a piece: it opens only when the roll made one.
    bool madePiece = false;
    for (const ExtraDropInstance& drop : rolled) {
        // An equipment drop whose id has no template does not count, as the popup would have
        // nothing to draw.
        madePiece = madePiece ||
            (drop.type == ExtraDropInstance::Tp_Equip && MgrEquip::getInstance()->GetEquipTemplate(drop.paramA) != nullptr);
    }
    // Sent once currency and drops are granted and before the first co_await, so it does not
    // depend on the animation running to its end.
    MgrServer::getInstance()->CommitAction("Shop_DailyReward", std::to_string(id));
    switch (common.type) {
    case ExtraDropInstance::Tp_Coin:
        co_await CurrencyCoin::DoCoinFly(amount, flyFrom, false);
        break;
    case ExtraDropInstance::Tp_Diamond:
        co_await CurrencyDiamond::DoDiamondFly(amount, flyFrom, false);
        break;
    case ExtraDropInstance::Tp_Aether:
        // Aether has no flight here, so its delay is undone directly: +50 above and -50 here leave
        // 0.
        MgrRoot::getInstance()->ChangeDelayShowAether(-amount, 0);
        break;
    default:
        break;
    }
    // Reached after the awaited flight, so the popup does not cover the flying coins or diamonds.
    if (madePiece) {
        ShopDailyRewardResult::DoOpen(id, resultPrefab.get(), rolled, nullptr);
    }
}

} // namespace Game
