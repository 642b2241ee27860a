#pragma once
// The tables and counters of three shop sections: chests (opened with keys, a few rewarded videos
// per period, or diamonds), coin packs (coin rising with chapter progress) and daily rewards
// (free or video takes per day, with a "critical" reward every so many takes). Also holds the
// account's chest keys. Counters reset lazily: getters report a reset once its time has passed,
// the next use resets the saved counters.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropParam.h"

#include <set>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrShop : public Utility::Singleton<MgrShop> {
    QV_TYPE_NAME("Game.MgrShop")

public:
    class BaoxiangTemplate {
    public:
        enum RefreshType : int { Tp_Daily = 1, Tp_Time = 2 };

        // Set at load to position + 1.
        int id = 0;
        int icon = 0;
        std::string name;
        std::string desc;
        int showFuncId = 0;
        int buyCost = 0;
        ExtraDropParam drop;
        int advAmount = 0;
        std::string advId;
        int refreshType = 0;
        // Tp_Daily: second of the local day of the refresh (0: 18000); Tp_Time: period in seconds.
        int refreshParam = 0;
        // Tp_Time: seconds from the account's creation to the end of the first period.
        int refreshValue = 0;
        int baoxiangKeyId = 0;
        int baoxiangKeyAmount = 0;
        std::optional<std::vector<std::string>> hintValues;
        QV_JSON(BaoxiangTemplate, id, icon, name, desc, showFuncId, buyCost, drop, advAmount, advId, refreshType,
            refreshParam, refreshValue, baoxiangKeyId, baoxiangKeyAmount, hintValues)
    };

    class CoinTemplate {
    public:
        class CoinAmountTmpl {
        public:
            int chapterComplete = 0;
            int coinAmount = 0;
            QV_JSON(CoinAmountTmpl, chapterComplete, coinAmount)
        };

        int id = 0;
        int buyCost = 0;
        std::optional<std::vector<CoinAmountTmpl>> coinAmounts;
        QV_JSON(CoinTemplate, id, buyCost, coinAmounts)

        // The coin of the pack at the current chapter progress.
        int GetCoinAmount() const;
    };

    class DailyRewardTemplate {
    public:
        class RewardTmpl {
        public:
            int chapterComplete = 0;
            std::string desc;
            ExtraDropInstance commonReward;
            ExtraDropParam extraDrop;
            // Ordinary takes between two critical ones; 0: none is critical.
            int extraCriticalTimes = 0;
            ExtraDropParam extraCriticalDrop;
            QV_JSON(RewardTmpl, chapterComplete, desc, commonReward, extraDrop, extraCriticalTimes, extraCriticalDrop)
        };

        int id = 0;
        int advAmount = 0;
        std::string advId;
        // Second of the local day of the refresh; 0: 18000.
        int refreshDailyTime = 0;
        std::optional<std::vector<RewardTmpl>> rewards;
        QV_JSON(DailyRewardTemplate, id, advAmount, advId, refreshDailyTime, rewards)

        // The tier of the current chapter progress; null when none qualifies.
        const RewardTmpl* GetRewardTmpl() const;
    };

    class ShopConfig {
    public:
        std::optional<std::vector<BaoxiangTemplate>> baoxiangs;
        std::optional<std::vector<CoinTemplate>> coins;
        std::optional<std::vector<DailyRewardTemplate>> dailyRewards;
        QV_JSON(ShopConfig, baoxiangs, coins, dailyRewards)
    };

    class ShopBaoxiang {
    public:
        int advAmount = 0;
        // Daily: the first open after the last refresh; timed: end of the current period (0: none stored).
        int refreshTime = 0;
        QV_JSON(ShopBaoxiang, advAmount, refreshTime)
    };

    class ShopDailyReward {
    public:
        int advAmount = 0;
        int freeAmount = 0;
        int refreshTime = 0;
        int extraCriticalCount = 0;
        QV_JSON(ShopDailyReward, advAmount, freeAmount, refreshTime, extraCriticalCount)
    };

    class ShopBaoxiangKey {
    public:
        int id = 0;
        int value = 0;
        QV_JSON(ShopBaoxiangKey, id, value)
    };

    class DataShop {
    public:
        std::optional<std::vector<ShopBaoxiang>> boaxiangs;
        std::optional<std::vector<ShopDailyReward>> dailyRewards;
        std::optional<std::vector<ShopBaoxiangKey>> baoxiangKeys;
        QV_JSON(DataShop, boaxiangs, dailyRewards, baoxiangKeys)
    };

    static constexpr const char* DataSaveTag = "data/shop";
    static constexpr const char* ConfigPath = "Config/Shop";
    static constexpr int32_t DefaultRefreshTime = 18000;

    const BaoxiangTemplate* GetBaoxiangTemplate(int id);
    const CoinTemplate* GetCoinTemplate(int id);
    const DailyRewardTemplate* GetDailyRewardTemplate(int id);
    int baoxiangTmplAmount();
    int coinTmplAmount();
    int dailyRewardTmplAmount();

    ShopBaoxiang* GetDataShopBaoxiang(int baoxiangId);
    ShopDailyReward* GetDataShopDailyReward(int dailyRewardId);

    int GetBaoxiangAdvAmount(const BaoxiangTemplate& tmpl);
    int32_t GetBaoxiangAdvNextRefreshTime(const BaoxiangTemplate& tmpl);
    void CostBaoxiangAdvAmount(const BaoxiangTemplate& tmpl);

    int GetDailyRewardAdvAmount(const DailyRewardTemplate& tmpl);
    int GetDailyRewardFreeAmount(const DailyRewardTemplate& tmpl);
    int GetDailyRewardAdvLeftAmount(const DailyRewardTemplate& tmpl);
    int GetDailyRewardFreeLeftAmount(const DailyRewardTemplate& tmpl);
    int GetDailyRewardLeftAmount(const DailyRewardTemplate& tmpl);
    int32_t GetDailyRewardAdvNextRefreshTime(const DailyRewardTemplate& tmpl);
    bool IsDailyRewardOnCritical(const DailyRewardTemplate& tmpl);
    void CostDailyRewardAdvAmount(const DailyRewardTemplate& tmpl);

    // True the first time a chest's roll is noted as giving a kind of reward chests do not grant.
    bool NoteBaoxiangUngrantedDrop(int baoxiangId) { return _ungrantedDropLogged.insert(baoxiangId).second; }

    int GetBaoxiangKeyAmount(int keyId);
    bool IsBaoxiangKeyEnough(int keyId, int needAmount);
    void CostBaoxiangKey(int keyId, int needAmount);
    void AddBaoxiangKey(int keyId, int amount);

private:
    friend class Utility::Singleton<MgrShop>;
    MgrShop() = default;

    void _initConfig();
    DataShop* _initData();
    // Free takes per day: one plus the magic power of the reward's video.
    static int _dailyFreePerDay(const DailyRewardTemplate& tmpl);
    static int32_t _nextDailyRefresh(int32_t now, int32_t refreshSecond);
    // The end of the timed chest's current period as it stands (not stored).
    static int32_t _timedPeriodEnd(const BaoxiangTemplate& tmpl, const ShopBaoxiang& data);
    int _baoxiangAdvTotal(const BaoxiangTemplate& tmpl) const;
    static void _setDirty();

    std::optional<std::vector<BaoxiangTemplate>> _baoxiangTmpls;
    std::optional<std::vector<CoinTemplate>> _coinTmpls;
    std::optional<std::vector<DailyRewardTemplate>> _dailyRewardTmpls;
    bool _configTried = false;
    bool _configLoaded = false;
    // Owned by the save store.
    DataShop* _dataShop = nullptr;
    // Key kind to its record's position in baoxiangKeys.
    Utility::OrderedMap<int, size_t> _baoxiangKeyMap;
    std::set<int> _ungrantedDropLogged;
};

} // namespace Game
