/*
 * Starts store purchases and turns the store's results into granted goods. DoPay lets one purchase
 * wait at a time, but _onPayResult also handles results nobody waits for, such as an order
 * delivered again. A successful result passes the duplicate check, the search for a routine and
 * its canGrant test, and is then recorded, granted and committed, in that order. Recorded orders
 * live in numbered history files, loaded on first need, while the root save keeps a separate count
 * of them. Comparing the two shows when history has been lost.
 */
#include "account/MgrPayment.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/config/ConnectUtil.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/LocalStoreSdk.h"
#include "framework/sdk/SdkService.h"
#include "framework/ui/StageBusy.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/MgrHero.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/MgrDailyGift.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "progression/shop/MgrShopGift.h"
#include "screens/economy/battlepass/BattlePassView.h"
#include "screens/economy/gift/DailyGiftView.h"
#include "screens/economy/gift/TimeLimitGiftView.h"
#include "screens/economy/shop/ShopDiamond.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Game {

// CurrentPayIds, _registerRewardFuncs and IsPayAlreadyOwned all read this array, so an id added
// here reaches each of them. The size in the type must match, because missing initialisers would
// leave empty ids.
const std::array<std::string, 4> MgrPayment::Pay_BuyDailyGift{
    "quarnel.dailypack.goldgrowth.new",
    "quarnel.dailypack.goldsupply.new",
    "quarnel.dailypack.geargrowth.new",
    "quarnel.dailypack.gearsupply.new",
};

// The older forms of these ids follow from the suffix alone, so none of them needs a row in
// kRenamedIds.
const std::array<std::string, 26> MgrPayment::Pay_BuyTimeLimitGift{
    "quarnel.timelimitgift.equip1.new",
    "quarnel.timelimitgift.equip2.new",
    "quarnel.timelimitgift.equip3.new",
    "quarnel.timelimitgift.equip4.new",
    "quarnel.timelimitgift.equip5.new",
    "quarnel.timelimitgift.equip6.new",
    "quarnel.timelimitgift.equip7.new",
    "quarnel.timelimitgift.equip8.new",
    "quarnel.timelimitgift.equip9.new",
    "quarnel.timelimitgift.equip10.new",
    "quarnel.timelimitgift.equip11.new",
    "quarnel.timelimitgift.equip12.new",
    "quarnel.timelimitgift.survivor1.new",
    "quarnel.timelimitgift.survivor2.new",
    "quarnel.timelimitgift.survivor3.new",
    "quarnel.timelimitgift.survivor4.new",
    "quarnel.timelimitgift.survivor5.new",
    "quarnel.timelimitgift.survivor6.new",
    "quarnel.timelimitgift.survivor7.new",
    "quarnel.timelimitgift.survivor8.new",
    "quarnel.timelimitgift.survivor9.new",
    "quarnel.timelimitgift.survivor10.new",
    "quarnel.timelimitgift.survivor11.new",
    "quarnel.timelimitgift.survivor12.new",
    "quarnel.timelimitgift.box1.new",
    "quarnel.timelimitgift.box2.new",
};

namespace {

constexpr std::string_view kNewSuffix = ".new";

// An id listed here must end in ".new" unless kRenamedIds gives its older form, because the
// constructor cuts off the length of the suffix without looking at it.
std::vector<std::string> CurrentPayIds()
{
    std::vector<std::string> ids{MgrPayment::Pay_Gift1, MgrPayment::Pay_Diamond_1, MgrPayment::Pay_Diamond_2,
        MgrPayment::Pay_Diamond_3, MgrPayment::Pay_Diamond_4, MgrPayment::Pay_Diamond_5, MgrPayment::Pay_Diamond_6,
        MgrPayment::Pay_UnlockHero_2, MgrPayment::Pay_UnlockHero_3, MgrPayment::Pay_UnlockHero_7,
        MgrPayment::Pay_UnlockHero_9, MgrPayment::Pay_UnlockHero_10, MgrPayment::Pay_BuyBattlePass};
    ids.insert(ids.end(), MgrPayment::Pay_BuyDailyGift.begin(), MgrPayment::Pay_BuyDailyGift.end());
    ids.insert(ids.end(), MgrPayment::Pay_BuyTimeLimitGift.begin(), MgrPayment::Pay_BuyTimeLimitGift.end());
    return ids;
}

// The older form of a current id: the id without ".new", but for these.
constexpr std::pair<std::string_view, std::string_view> kRenamedIds[] = {
    {"quarnel.survivor.sophia1", "quarnel.survivor.sophia.new"},
    {"quarnel.dailypack.growth", "quarnel.dailypack.goldgrowth.new"},
    {"quarnel.dailypack.advance", "quarnel.dailypack.goldsupply.new"},
    {"quarnel.dailypack.growth1", "quarnel.dailypack.geargrowth.new"},
    {"quarnel.dailypack.advance1", "quarnel.dailypack.gearsupply.new"},
};

// Heroes sold in the store name their product in unlockDesc.
const MgrHero::HeroTemplate* StoreHero(const std::string& payId)
{
    MgrHero& heroes = *MgrHero::getInstance();
    for (int32_t heroId = 1; heroId <= heroes.heroIdMax(); ++heroId) {
        const MgrHero::HeroTemplate* tmpl = heroes.GetHeroTemplate(heroId);
        // The unlock style is tested too, since unlockDesc need not be a product id for heroes
        // unlocked in another way. If two heroes named the same product, the lower hero id would
        // win.
        if (tmpl != nullptr && tmpl->unlockStyle == MgrHero::HeroTemplate::Tp_Payment && tmpl->unlockDesc == payId) {
            return tmpl;
        }
    }
    return nullptr;
}

// Does nothing when no hero names the product. HasStoreHero is registered beside it as the check,
// so such an order is refused before it is recorded.
void UnlockStoreHero(const std::string& payId)
{
    if (const MgrHero::HeroTemplate* tmpl = StoreHero(payId)) {
        MgrPlayer::DoPayUnlockPlayerReward(*tmpl);
    }
}

bool HasStoreHero(const std::string& payId) { return StoreHero(payId) != nullptr; }

} // namespace

MgrPayment::MgrPayment()
{
    for (const std::string& id : CurrentPayIds()) {
        bool renamed = false;
        for (const auto& [older, current] : kRenamedIds) {
            renamed = renamed || current == id;
        }
        // An id with a listed older form gets no second one from its suffix. Of the others, one
        // that ends in box1.new is also found under the same text ending in box1.
        if (!renamed) {
            _oldPayIdMap.emplace(id.substr(0, id.size() - kNewSuffix.size()), id);
        }
    }
    for (const auto& [older, current] : kRenamedIds) {
        _oldPayIdMap.emplace(std::string(older), std::string(current));
    }
    // Comes before the purchase callback is registered: a result that found no routine would be
    // refused and left pending.
    _registerRewardFuncs();
    try {
        QV::QvMain::Get<QV::SdkService>().RegisterPurchaseCallback(
            [this](const std::string& payId, bool result, const std::string& content) { return _onPayResult(payId, result, content); });
    } catch (const std::exception& e) {
        // No store on this device: purchases cannot start, nothing else is affected.
        Engine::Debug::LogError(std::string("MgrPayment no store: ") + e.what());
    }
    // The local store's order counter carries on after the orders this history knows.
    QV::LocalStoreSdk::SetKnownOrders([this] { return KnownOrderIds(); });
}

// The function set in the constructor captures this, so it must not outlive the object.
MgrPayment::~MgrPayment() { QV::LocalStoreSdk::SetKnownOrders(nullptr); }

// Gives each product a grant routine and a check that runs first. The diamond and gift routines
// look up their row by product id at each call instead of keeping a pointer from registration, so
// they work with the row that is current when the order arrives.
void MgrPayment::_registerRewardFuncs()
{
    for (const char* id : {Pay_Diamond_1, Pay_Diamond_2, Pay_Diamond_3, Pay_Diamond_4, Pay_Diamond_5, Pay_Diamond_6}) {
        RegisterPayRewardFunc(
            id,
            [](const std::string& payId) {
                ShopDiamond::DoPayDiamondReward(ShopDiamond::GetPayDiamondTemplate(payId));
            },
            [](const std::string& payId) { return ShopDiamond::GetPayDiamondTemplate(payId) != nullptr; });
    }
    RegisterPayRewardFunc(
        Pay_Gift1,
        [](const std::string& payId) {
            MgrShopGift& gifts = *MgrShopGift::getInstance();
            gifts.DoPayGiftReward(gifts.GetPayGiftTemplate(payId));
        },
        [](const std::string& payId) {
            MgrShopGift& gifts = *MgrShopGift::getInstance();
            const MgrShopGift::PayGiftTemplate* gift = gifts.GetPayGiftTemplate(payId);
            // This gift can be sold once, so an order that arrives after the sale has nothing left
            // to give.
            return gift != nullptr && !gifts.IsPayGiftTemplateSelled(gift->id);
        });
    RegisterPayRewardFunc(
        Pay_BuyBattlePass, [](const std::string&) { BattlePassView::DoPayBuyBattlePass(); },
        [](const std::string&) {
            // This season's paid tier, not yet the account's.
            const MgrBattlePass::BattlePassData* data = MgrBattlePass::getInstance()->battlePassData();
            // Missing pass data refuses the order as well, which leaves it pending.
            return data != nullptr && !data->isVip;
        });
    for (const char* id : {Pay_UnlockHero_2, Pay_UnlockHero_3, Pay_UnlockHero_7, Pay_UnlockHero_9, Pay_UnlockHero_10}) {
        RegisterPayRewardFunc(id, UnlockStoreHero, HasStoreHero);
    }
    // The check asks just for a row. Whether the gift has been sold is asked earlier, when DoPay
    // calls IsPayAlreadyOwned.
    for (const std::string& id : Pay_BuyDailyGift) {
        RegisterPayRewardFunc(
            id,
            [](const std::string& payId) {
                DailyGiftView::DoPayBuyDailyGift(MgrDailyGift::getInstance()->GetDailyGiftTmpl(payId));
            },
            [](const std::string& payId) { return MgrDailyGift::getInstance()->GetDailyGiftTmpl(payId) != nullptr; });
    }
    for (const std::string& id : Pay_BuyTimeLimitGift) {
        RegisterPayRewardFunc(
            id,
            [](const std::string& payId) {
                TimeLimitGiftView::DoPayBuyTimeLimitGift(MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(payId));
            },
            [](const std::string& payId) {
                MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
                const MgrTimeLimitGift::TimeLimitGiftTemplate* gift = gifts.GetTimeLimitGiftTemplate(payId);
                // Sold gifts are refused here too, because an order can arrive without passing
                // through DoPay at that moment.
                return gift != nullptr && !gifts.IsTimeLimitGiftSelled(gift->id);
            });
    }
}

// Lets DoPay turn a purchase away before the store is involved. A product with no row counts as
// not owned, and so does one that can be bought repeatedly, such as diamonds: it matches no branch
// and no hero.
bool MgrPayment::IsPayAlreadyOwned(const std::string& payId)
{
    if (payId == Pay_Gift1) {
        const MgrShopGift::PayGiftTemplate* gift = MgrShopGift::getInstance()->GetPayGiftTemplate(payId);
        return gift != nullptr && MgrShopGift::getInstance()->IsPayGiftTemplateSelled(gift->id);
    }
    if (payId == Pay_BuyBattlePass) {
        return MgrBattlePass::getInstance()->IsVip();
    }
    if (std::find(Pay_BuyDailyGift.begin(), Pay_BuyDailyGift.end(), payId) != Pay_BuyDailyGift.end()) {
        const MgrDailyGift::DailyGiftRewardTemplate* gift = MgrDailyGift::getInstance()->GetDailyGiftTmpl(payId);
        return gift != nullptr && MgrDailyGift::getInstance()->IsDailyGiftSelled(gift->index);
    }
    if (std::find(Pay_BuyTimeLimitGift.begin(), Pay_BuyTimeLimitGift.end(), payId) != Pay_BuyTimeLimitGift.end()) {
        const MgrTimeLimitGift::TimeLimitGiftTemplate* gift = MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(payId);
        return gift != nullptr && MgrTimeLimitGift::getInstance()->IsTimeLimitGiftSelled(gift->id);
    }
    const MgrHero::HeroTemplate* hero = StoreHero(payId);
    // A hero is owned once player data exists for its id.
    return hero != nullptr && MgrPlayer::getInstance()->GetPlayerData(hero->id) != nullptr;
}

void MgrPayment::RegisterPayRewardFunc(const std::string& payId, RewardFunc rewardFunc, CanGrantFunc canGrant)
{
    // The first registration of an id stays in force; a later one is logged and dropped.
    if (!_paymentRewardMap.emplace(payId, PayReward{std::move(rewardFunc), std::move(canGrant)}).second) {
        Engine::Debug::LogError("payment " + payId + " reward func registered twice");
    }
}

// An id that is not in the map comes back as it is, so current and unknown ids both pass through.
// The older id ending in dailypack.growth becomes the one ending in dailypack.goldgrowth.new.
std::string MgrPayment::CurrentPayId(const std::string& payId) const
{
    const auto found = _oldPayIdMap.find(payId);
    return found == _oldPayIdMap.end() ? payId : found->second;
}

void MgrPayment::DoPay(const std::string& payId, Action completeFunc)
{
    // There is room for one waiting id and one completion action, so a second purchase is refused
    // until the first one ends.
    if (_waitPayId) {
        StageFloatStr::ShowDesc("payment not complete");
        return;
    }
    // Never charged for goods the account already has.
    if (IsPayAlreadyOwned(payId)) {
        StageFloatStr::ShowDesc("payment already owned");
        return;
    }
    // Set before the store is called, so that a result delivered during that call already finds
    // its wait.
    _waitPayId = payId;
    _waitCompleteFunc = std::move(completeFunc);
    // Runs when the wait has lasted too long. It gives up the wait and not the purchase: a result
    // that comes later is still recorded and granted, but the completion action no longer runs.
    StageBusy::ShowBusy([this, payId] {
        // Leaves the wait alone if it now belongs to another product.
        if (_waitPayId && *_waitPayId == payId) {
            _waitPayId.reset();
            _waitCompleteFunc = nullptr;
        }
        StageFloatStr::ShowDesc("long time not complete");
    });
    try {
        QV::QvMain::Get<QV::SdkService>().PurchaseProduct(payId);
    } catch (const std::exception& e) {
        // The store is not ready: the purchase never started.
        Engine::Debug::LogError("DoPay " + payId + " failed: " + e.what());
        _endWait(payId, false);
        StageFloatStr::ShowDesc("payment failed");
    }
}

// Closes the busy screen and forgets the waiting purchase. runComplete is true just for an order
// that was granted, so failures and duplicates drop the completion action.
void MgrPayment::_endWait(const std::string& payId, bool runComplete)
{
    // A result for some other product must not close the busy screen of the purchase in progress.
    if (!_waitPayId || *_waitPayId != payId) {
        return;
    }
    StageBusy::CloseBusy();
    _waitPayId.reset();
    // The action is taken out and the wait is cleared before it runs, so it may start another
    // purchase through DoPay without being turned away.
    const Action complete = std::move(_waitCompleteFunc);
    _waitCompleteFunc = nullptr;
    if (runComplete && complete) {
        complete();
    }
}

// Returns true when the order is settled and false when the store should keep it and deliver it
// again. On success content is the order id; on failure it holds the reason, which is compared
// with the code for a cancelled purchase.
bool MgrPayment::_onPayResult(const std::string& payId, bool result, const std::string& content)
{
    const std::string p = CurrentPayId(payId);
    if (!result) {
        _endWait(p, false);
        // A purchase the player cancelled ends quietly, without a failure message.
        if (content != QV::LocalStoreSdk::kUserCancelled) {
            StageFloatStr::ShowDesc("payment failed");
        }
        return true;
    }
    // A known order was recorded earlier, so it is reported as settled and nothing is granted a
    // second time.
    if (_isPayRewarded(content)) {
        Engine::Debug::Log("Payment duplicate orderId " + content);
        _endWait(p, false);
        return true;
    }
    const auto reward = _paymentRewardMap.find(p);
    if (reward == _paymentRewardMap.end()) {
        // Not recorded: the store keeps the purchase pending and delivers it again, by which
        // time its routine may exist.
        Engine::Debug::LogError("payment " + p + " no reward func");
        _endWait(p, false);
        return false;
    }
    // A copy: the routines may register further routines.
    const PayReward routine = reward->second;
    // A routine registered without a check counts as able to grant.
    if (routine.canGrant && !routine.canGrant(p)) {
        // Nothing to grant (no row, or sold meanwhile): kept pending like a product without a
        // routine, so the player is not charged for nothing.
        Engine::Debug::LogError("payment " + p + " order " + content + " refused: nothing to grant");
        _endWait(p, false);
        return false;
    }
    // Recorded before the grant: if the goods came first and recording then failed, the next
    // delivery would grant them again.
    if (!_addPayHistroy(content, p)) {
        // Charged only once granted: the store keeps the order and delivers it again.
        Engine::Debug::LogError("payment " + p + " order " + content + " left pending: not recorded");
        _endWait(p, false);
        StageFloatStr::ShowDesc("payment failed");
        return false;
    }
    const RewardFunc& grant = routine.grant;
    grant(p);
    MgrLog::LogPayment(p);
    // Follows the record and the grant, so both changes are already made when the action is
    // committed.
    MgrServer::getInstance()->CommitAction("Payment_Rewarded", "");
    // Comes last, so the completion action finds the goods already granted.
    _endWait(p, true);
    return true;
}

// The number follows the tag without a separator, so file 2 is the tag with 2 at its end. Existing
// files are found by this form.
std::string MgrPayment::_historyKey(int number) { return std::string(DataSaveTag) + std::to_string(number); }

void MgrPayment::_loadHistory()
{
    if (_historyLoaded) {
        return;
    }
    // Set whatever the outcome, so a load that fails is not tried again in this process. With no
    // file at all _payData stays null and _addPayHistroy refuses the order.
    _historyLoaded = true;
    // Reads upward through the numbers. Starting at 0, with files 0 and 1 full and 2 short, all
    // three are read and 2 becomes the file that new orders are added to.
    for (int n = _payDataCount;; ++n) {
        PaymentData* data = MgrData::getInstance()->RegisterSaveData<PaymentData>(_historyKey(n), [] { return PaymentData{}; });
        // A file that cannot be registered ends the loading; those read before it stay in use.
        if (data == nullptr) {
            break;
        }
        // Gives the file an empty list, as the code below and _record use the list without testing
        // for it.
        if (!data->histroys) {
            data->histroys.emplace();
        }
        for (const PaymentHistroy& entry : *data->histroys) {
            _payOrderIdMap.insert(entry.orderId);
        }
        _payDataCount = n;
        _payData = data;
        // A short file is the newest one, unless an earlier file was lost or damaged after a
        // later one began: the later files' orders are known too.
        if (static_cast<int>(data->histroys->size()) < DataSaveHistroyAmount &&
            (n == INT32_MAX || !MgrData::IsDataExist(_historyKey(n + 1)))) {
            // The test for INT32_MAX comes first because n + 1 would overflow there.
            break;
        }
    }
    // Waits until the files are read, because a shortfall can be measured only against the full
    // set of ids.
    _recoverLostOrders();
}

namespace {

// The orders still readable in a set-aside copy of a history file: its text, decoded as far as it
// goes, holds them as the records it was written with.
std::vector<MgrPayment::PaymentHistroy> ReadableOrders(const std::filesystem::path& file)
{
    std::vector<MgrPayment::PaymentHistroy> orders;
    std::ifstream in(file, std::ios::binary);
    // A copy that cannot be opened counts as one without orders.
    if (!in) {
        return orders;
    }
    std::ostringstream raw;
    raw << in.rdbuf();
    std::string text = raw.str();
    // A leading dollar sign marks base64 text, and what follows it is decoded. Other text is
    // searched as it is.
    if (!text.empty() && text.front() == '$') {
        text = ConnectUtil::base64decode(std::string_view(text).substr(1));
    }
    // Matches a record in compact JSON, with orderId first and no spaces:
    // {"orderId":"A1","payId":"x"} yields A1 and x. If records were written with other names,
    // order or spacing, nothing would match. An empty order id, or an id with a quote or backslash
    // in it, is passed over.
    static const std::regex kEntry(R"re(\{"orderId":"([^"\\]+)","payId":"([^"\\]*)"\})re");
    // Each record is matched by itself, so damage in one place does not hide the readable records
    // around it.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kEntry); it != std::sregex_iterator(); ++it) {
        orders.push_back(MgrPayment::PaymentHistroy{(*it)[1].str(), (*it)[2].str()});
    }
    return orders;
}

} // namespace

// Runs once the files are loaded. More orders counted in the root save than ids known means that
// some were lost; the method records again what it can read and keeps the rest as a number.
void MgrPayment::_recoverLostOrders()
{
    if (_payData == nullptr) {
        return;
    }
    const int64_t counted = MgrRoot::getInstance()->dataRoot->paymentTimes;
    if (counted <= static_cast<int64_t>(_payOrderIdMap.size())) {
        return;
    }
    // Without this the guard below would refuse every later purchase. Orders whose ids can still
    // be read are recorded again, so that a redelivery of one stays a duplicate.
    int recovered = 0;
    // With an error code, exists() reports a failure as false instead of throwing, and the search
    // of that file's copies ends.
    std::error_code ec;
    // The bound is read anew in each round, because _record may open a further file and raise
    // _payDataCount.
    for (int n = 0; n <= _payDataCount; ++n) {
        const std::string full = Engine::Application::persistentDataPath() + "/" + _historyKey(n) + ".bad";
        // Copies are numbered without gaps, as .bad, .bad1, .bad2 and so on, so the first missing
        // name ends the search for that file.
        for (int copy = 0;; ++copy) {
            const std::filesystem::path aside = copy == 0 ? full : full + std::to_string(copy);
            if (!std::filesystem::exists(aside, ec)) {
                break;
            }
            for (const PaymentHistroy& entry : ReadableOrders(aside)) {
                // The lookup comes first, so an order found in two copies, or in a copy and a live
                // file, is recorded once.
                if (_payOrderIdMap.count(entry.orderId) == 0 && _record(entry.orderId, entry.payId)) {
                    ++recovered;
                }
            }
        }
    }
    // With 10 orders counted, 7 known and 2 read again, 9 are known and 1 is written off. The next
    // new order then makes 9 + 1 + 1 = 11, which is above 10, and _addPayHistroy accepts it.
    _lostOrders = std::max<int64_t>(0, counted - static_cast<int64_t>(_payOrderIdMap.size()));
    Engine::Debug::LogError("Payment history short of orders: " + std::to_string(recovered) +
        " read again from set-aside copies, " + std::to_string(_lostOrders) + " written off");
}

bool MgrPayment::_isPayRewarded(const std::string& orderId)
{
    // Without the load the set would still be empty and an order granted in an earlier run would
    // look new.
    _loadHistory();
    return _payOrderIdMap.count(orderId) != 0;
}

std::vector<std::string> MgrPayment::KnownOrderIds()
{
    // The local store may ask before a purchase has caused the history to be loaded.
    _loadHistory();
    return std::vector<std::string>(_payOrderIdMap.begin(), _payOrderIdMap.end());
}

// Appends an order to the newest file and moves on to the next number when that file is full. It
// needs loaded history with _payData set, and leaves paymentTimes to the caller.
bool MgrPayment::_record(const std::string& orderId, const std::string& payId)
{
    if (static_cast<int>(_payData->histroys->size()) >= DataSaveHistroyAmount) {
        if (_payDataCount == INT32_MAX) {
            return false;
        }
        PaymentData* next =
            MgrData::getInstance()->RegisterSaveData<PaymentData>(_historyKey(_payDataCount + 1), [] { return PaymentData{}; });
        // Neither the number nor the pointer has changed yet, so after a failure the full file is
        // still the current one.
        if (next == nullptr) {
            return false;
        }
        ++_payDataCount;
        _payData = next;
        // Normally a new file; entries it already holds are kept and known.
        if (!_payData->histroys) {
            _payData->histroys.emplace();
        }
        for (const PaymentHistroy& entry : *_payData->histroys) {
            _payOrderIdMap.insert(entry.orderId);
        }
    }
    // The set ignores an id it already holds, but the list below does not, so callers rule out
    // duplicates first.
    _payOrderIdMap.insert(orderId);
    _payData->histroys->push_back(PaymentHistroy{orderId, payId});
    // The key is built after a possible change of file, so the file marked as changed is the one
    // that received the entry.
    MgrData::getInstance()->SetDirty(_historyKey(_payDataCount));
    return true;
}

bool MgrPayment::_addPayHistroy(const std::string& orderId, const std::string& payId)
{
    _loadHistory();
    if (_payData == nullptr) {
        return false;
    }
    // Counted before it is recorded: a refused order stays out of the history, so that the
    // store's next delivery of it is not taken for a duplicate.
    const bool known = _payOrderIdMap.count(orderId) != 0;
    // The total including this order: known ids, orders written off, and one more if the id is
    // new. With 7 known and none written off, a new order makes 8.
    const int64_t withOrder = static_cast<int64_t>(_payOrderIdMap.size()) + _lostOrders + (known ? 0 : 1);
    // Capped at the largest 32-bit value. Once the stored count has reached it, no total can be
    // higher and further orders are refused.
    const int32_t orders = static_cast<int32_t>(std::min<int64_t>(withOrder, INT32_MAX));
    DataRoot& root = *MgrRoot::getInstance()->dataRoot;
    // The total has to exceed the stored count. If it does not, the history holds fewer orders
    // than were counted, or the order is known already, and _record is not called at all.
    if (root.paymentTimes >= orders || !_record(orderId, payId)) {
        Engine::Debug::LogError("Payment _addPayHistroy failed histroy amount " + std::to_string(orders) + "/" +
            std::to_string(root.paymentTimes));
        return false;
    }
    // Raised only after the order is in the history, so a refusal leaves the count as it was.
    root.paymentTimes = orders;
    MgrRoot::SetDirty();
    return true;
}

} // namespace Game
