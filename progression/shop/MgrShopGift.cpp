/*
 * Joins the configured gift rows into chains and matches them against the saved gift records. The
 * config is read on first use, and the chains point into its rows, so both must be dropped
 * together. Record lookups go through dataShopGift(), which registers the save data on first use
 * and also moves the login-day count, so even a plain query can change the save. Records are found
 * by position, since adding one may move the others in memory.
 */
#include "progression/shop/MgrShopGift.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/config/TextFormat.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"

namespace Game {

namespace {
bool Broken(const std::string& why)
{
    QV::QvMain::QuitGame(why);
    return false;
}
} // namespace

const MgrShopGift::PayGiftConfig* MgrShopGift::payGiftCfg()
{
    // Set before loading, so a failed load or check is not tried again and later calls return
    // null.
    if (!_configTried) {
        _configTried = true;
        _payGiftCfg = ConfigTable::Load<PayGiftConfig>(ConfigPath);
        if (_payGiftCfg && !_buildChains()) {
            _payGiftCfg.reset();
            _payTmplLists.clear();
        }
    }
    return _payGiftCfg ? &*_payGiftCfg : nullptr;
}

// Collects the chain heads first, then follows each to its end through a map from a gift to the
// one after it. Ids 1, 2 and 3 with pIds 0, 1 and 2 give the single chain 1, 2, 3, in whatever
// order the rows stand.
bool MgrShopGift::_buildChains()
{
    if (!_payGiftCfg->tmpls) {
        return true;
    }
    const std::vector<PayGiftTemplate>& tmpls = *_payGiftCfg->tmpls;
    std::map<int, const PayGiftTemplate*> byId;
    for (const PayGiftTemplate& tmpl : tmpls) {
        if (tmpl.id <= 0) {
            return Broken("PayGift id not exist");
        }
        byId.emplace(tmpl.id, &tmpl);
    }
    std::map<int, const PayGiftTemplate*> successor;
    for (const PayGiftTemplate& tmpl : tmpls) {
        if (tmpl.pId == 0) {
            _payTmplLists.push_back({&tmpl});
            continue;
        }
        if (byId.count(tmpl.pId) == 0) {
            return Broken(Utility::TextFormat::Format("PayGift pId {0} on tmpl {1} not exist", {tmpl.pId, tmpl.id}));
        }
        // Two gifts after the same one would fork the chain, and the map keeps just one follower
        // per gift.
        if (const auto found = successor.find(tmpl.pId); found != successor.end()) {
            return Broken(Utility::TextFormat::Format(
                "PayGift find duplicate pId {0} on tmpl {1}/{2}", {tmpl.pId, tmpl.id, found->second->id}));
        }
        successor.emplace(tmpl.pId, &tmpl);
    }
    for (std::vector<const PayGiftTemplate*>& chain : _payTmplLists) {
        // A cycle cannot hang on a chain head (a head has pId 0), but stay bounded anyway.
        for (auto next = successor.find(chain.back()->id); next != successor.end() && chain.size() <= tmpls.size();
             next = successor.find(chain.back()->id)) {
            chain.push_back(next->second);
        }
    }
    return true;
}

MgrShopGift::DataShopGift* MgrShopGift::dataShopGift()
{
    if (_dataShopGift == nullptr) {
        _dataShopGift = MgrData::getInstance()->RegisterSaveData<DataShopGift>(DataSaveTag, [] { return DataShopGift{}; });
        if (_dataShopGift == nullptr) {
            return nullptr;
        }
        if (!_dataShopGift->gifts) {
            _dataShopGift->gifts.emplace();
        }
        _dataGiftMap.Clear();
        for (size_t i = 0; i < _dataShopGift->gifts->size(); ++i) {
            _dataGiftMap.Set((*_dataShopGift->gifts)[i].id, i);
        }
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, _dataShopGift->loginRefreshTime, now, MgrRoot::DailyRefreshTime)) {
        _dataShopGift->loginDayCount = Utility::SaturatingAdd(_dataShopGift->loginDayCount, 1);
        // Storing now as the last refresh keeps further calls on the same day from counting again.
        _dataShopGift->loginRefreshTime = now;
        MgrData::getInstance()->SetDirty(DataSaveTag);
    }
    return _dataShopGift;
}

const MgrShopGift::PayGiftTemplate* MgrShopGift::GetPayGiftTemplate(const std::string& payId)
{
    const PayGiftConfig* cfg = payGiftCfg();
    if (cfg == nullptr || !cfg->tmpls) {
        return nullptr;
    }
    for (const PayGiftTemplate& tmpl : *cfg->tmpls) {
        if (tmpl.payType == PayGiftTemplate::Tp_Pay && tmpl.payParam == payId) {
            return &tmpl;
        }
    }
    return nullptr;
}

MgrShopGift::GiftInfo* MgrShopGift::_find(int id)
{
    if (dataShopGift() == nullptr) {
        return nullptr;
    }
    const size_t* at = _dataGiftMap.Find(id);
    return at != nullptr ? &(*_dataShopGift->gifts)[*at] : nullptr;
}

// Needs dataShopGift() to have succeeded: _find() gives null both for a missing record and for
// missing data, and the lines below rely on the data being there.
MgrShopGift::GiftInfo& MgrShopGift::_record(int id)
{
    if (GiftInfo* found = _find(id)) {
        return *found;
    }
    _dataShopGift->gifts->push_back(GiftInfo{id, false});
    _dataGiftMap.Set(id, _dataShopGift->gifts->size() - 1);
    return _dataShopGift->gifts->back();
}

// An existing record, bought or taken, makes this a no-op. The new record keeps rewarded false, so
// the gift stays in its chain until SetPayGiftTemplateRewarded() is called for it.
void MgrShopGift::DoPayGiftReward(const PayGiftTemplate* tmpl)
{
    if (tmpl == nullptr || dataShopGift() == nullptr || _find(tmpl->id) != nullptr) {
        return;
    }
    _record(tmpl->id);
    MgrData::getInstance()->SetDirty(DataSaveTag);
    MgrServer::getInstance()->CommitAction("Shop_GiftPurchase", "");
}

// Trims the chains in memory for good; the config rows stay. With 1 and 2 of chain 1, 2, 3
// rewarded, taken reaches 2 and gift 3 is listed. Entries are appended to outList without clearing
// it, and the result tells whether any chain is left.
bool MgrShopGift::CaculateCurrentPayGiftTemplate(std::vector<const PayGiftTemplate*>* outList)
{
    if (payGiftCfg() == nullptr || dataShopGift() == nullptr) {
        return false;
    }
    for (auto chain = _payTmplLists.begin(); chain != _payTmplLists.end();) {
        size_t taken = 0;
        while (taken < chain->size() && IsPayGiftTemplateRewarded((*chain)[taken]->id)) {
            ++taken;
        }
        chain->erase(chain->begin(), chain->begin() + static_cast<std::ptrdiff_t>(taken));
        if (chain->empty()) {
            chain = _payTmplLists.erase(chain);
            continue;
        }
        if (outList != nullptr) {
            outList->push_back(chain->front());
        }
        ++chain;
    }
    return !_payTmplLists.empty();
}

// Also true for a gift taken without a purchase, since taking it creates the record.
bool MgrShopGift::IsPayGiftTemplateSelled(int id) { return _find(id) != nullptr; }

bool MgrShopGift::IsPayGiftTemplateRewarded(int id)
{
    const GiftInfo* info = _find(id);
    return info != nullptr && info->rewarded;
}

void MgrShopGift::SetPayGiftTemplateRewarded(int id)
{
    if (dataShopGift() == nullptr) {
        return;
    }
    _record(id).rewarded = true;
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

} // namespace Game
