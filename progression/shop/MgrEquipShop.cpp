/*
 * Keeps the equipment shop's offers and the count of free refreshes used, both in one save record.
 * RefreshShopItems rolls a new list, and _initData calls it when the record has no offers. Paying
 * is left to callers: the refresh, the free count and the sold mark are separate steps. A new day
 * is noticed when the count is read and written back only when a free refresh is spent.
 */
#include "progression/shop/MgrEquipShop.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/config/GameDate.h"
#include "framework/config/TextFormat.h"
#include "framework/container/Int32.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"

#include <string>

namespace Game {

namespace {
// Seconds after midnight in MgrRoot::DailyTimeZone: 5 * 3600, so the shop's day turns at 05:00.
constexpr int32_t kRefreshSecond = 18000;
} // namespace

const MgrEquipShop::EquipShopConfig* MgrEquipShop::_initConfig()
{
    if (!_configTried) {
        _configTried = true;
        _config = ConfigTable::Load<EquipShopConfig>(ConfigPath);
    }
    return _config ? &*_config : nullptr;
}

MgrEquipShop::DataEquipShop* MgrEquipShop::_initData()
{
    if (_dataEquipShop != nullptr) {
        return _dataEquipShop;
    }
    // The pointer is stored before RefreshShopItems runs. That method calls _initData again, and
    // the early return above is what stops an endless recursion.
    _dataEquipShop = MgrData::getInstance()->RegisterSaveData<DataEquipShop>(DataSaveTag, [] { return DataEquipShop{}; });
    if (_dataEquipShop != nullptr && (!_dataEquipShop->shopItems || _dataEquipShop->shopItems->empty())) {
        RefreshShopItems();
    }
    return _dataEquipShop;
}

bool MgrEquipShop::_isNewDay(int32_t now) const
{
    return Utility::GameDate::IsZoneNewRefreshDay(MgrRoot::DailyTimeZone, _dataEquipShop->dailyRefreshTime, now, kRefreshSecond);
}

std::vector<MgrEquipShop::DataEquipShop::ShopItems>* MgrEquipShop::GetShopItems()
{
    DataEquipShop* data = _initData();
    if (data == nullptr) {
        return nullptr;
    }
    // Still absent when the first roll found no config or no fitting level; callers then get an
    // empty list instead of null.
    if (!data->shopItems) {
        data->shopItems.emplace();
    }
    return &*data->shopItems;
}

void MgrEquipShop::RefreshShopItems()
{
    DataEquipShop* data = _initData();
    const EquipShopConfig* config = _initConfig();
    if (data == nullptr || config == nullptr) {
        return;
    }
    MgrRoot& root = *MgrRoot::getInstance();
    const EquipShopConfig::GameLevelDrop* chosen = nullptr;
    if (config->gameLevelDrops) {
        for (const auto& entry : *config->gameLevelDrops) {
            // Picks the highest level the account has reached, whatever the table order. With
            // entries 1, 10 and 20 and account level 15, entry 10 is chosen; of equal levels the
            // first stays.
            if (root.IsGameLevelEnough(entry.gameLevel) && (chosen == nullptr || entry.gameLevel > chosen->gameLevel)) {
                chosen = &entry;
            }
        }
    }
    if (chosen == nullptr) {
        Engine::Debug::LogError(
            Utility::TextFormat::Format("MgrEquipShop RefreshShopItems game level {0} no drop template", {root.dataRoot->level}));
        // The saved offers stay as they were, because the list is replaced only at the end.
        return;
    }
    ExtraDropContainer container;
    container.SetExtraDropConfig(chosen->drop.configPath);
    // A fresh generator: the shop's offers are not part of any run's replay.
    GameRandom rand;
    const std::optional<std::vector<ExtraDropInstance>> drops = container.DoDrop(chosen->drop.dropId, &rand);
    std::vector<DataEquipShop::ShopItems> items;
    if (drops) {
        for (const ExtraDropInstance& drop : *drops) {
            if (drop.type == ExtraDropInstance::Tp_EquipShopItem) {
                items.push_back({drop, false});
            } else {
                Engine::Debug::LogError(Utility::TextFormat::Format("MgrEquipShop RefreshShopItems drop {0} id {1} has wrong type {2}",
                    {chosen->drop.configPath, chosen->drop.dropId, drop.type}));
            }
        }
    }
    // Replaces the whole list, sold marks included. References to earlier items are invalid
    // afterwards.
    data->shopItems = std::move(items);
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

// Pass a reference to an element of the list from GetShopItems; marking a copy would leave the
// saved offer unsold.
void MgrEquipShop::CostShopItem(DataEquipShop::ShopItems& sItem)
{
    sItem.selled = true;
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

int MgrEquipShop::GetDailyFreeAmount()
{
    const EquipShopConfig* config = _initConfig();
    DataEquipShop* data = _initData();
    if (config == nullptr || data == nullptr) {
        return 0;
    }
    if (_isNewDay(Utility::GameDate::GetUnixTime())) {
        // The stored count belongs to an earlier day, so the full amount is reported without
        // writing anything.
        return config->dailyFreeAmount;
    }
    return Utility::SaturatingSub(config->dailyFreeAmount, data->dailyFreeCount);
}

void MgrEquipShop::CostDailyFreeAmount()
{
    DataEquipShop* data = _initData();
    if (data == nullptr) {
        return;
    }
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (_isNewDay(now)) {
        // Day and count are reset together, before this use is added, so the first use of a day
        // leaves the count at 1.
        data->dailyRefreshTime = now;
        data->dailyFreeCount = 0;
    }
    data->dailyFreeCount = Utility::SaturatingAdd(data->dailyFreeCount, 1);
    MgrData::getInstance()->SetDirty(DataSaveTag);
}

int MgrEquipShop::GetDiamondRefreshCost()
{
    const EquipShopConfig* config = _initConfig();
    return config != nullptr ? config->diamondRefresh : 0;
}

int32_t MgrEquipShop::GetNextRefreshTime()
{
    const DataEquipShop* data = _initData();
    if (data == nullptr) {
        return 0;
    }
    // Works from the last stored reset, not from the present. If that was 10000 seconds into its
    // day, the result is 05:00 that same day; at 20000 it is 05:00 the next day.
    const int32_t d = Utility::GameDate::GetZoneDayTime(MgrRoot::DailyTimeZone, data->dailyRefreshTime);
    const int32_t base = Utility::SaturatingSub(data->dailyRefreshTime, d);
    return Utility::SaturatingAdd(base, d < kRefreshSecond ? kRefreshSecond : kRefreshSecond + 86400);
}

} // namespace Game
