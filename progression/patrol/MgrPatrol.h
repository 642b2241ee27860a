#pragma once
// Patrol rewards: while the player is away the squad collects coin and account experience at a
// steady rate plus random drops at fixed intervals, for at most a configured time. The tier of
// rewards follows the number of chapters with stars; owned heroes' stars add bonus drops and coin
// and experience bonuses. A fast patrol grants a fixed span at once, a few times a day.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropContainer.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropParam.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrPatrol : public Utility::Singleton<MgrPatrol> {
    QV_TYPE_NAME("Game.MgrPatrol")

public:
    class PatrolRewardTemplate {
    public:
        int starMin = 0;
        int starMax = 0;
        ExtraDropParam extraDrop;
        // Seconds per roll; 0 or less: the tier never applies.
        int dropInterval = 0;
        QV_JSON(PatrolRewardTemplate, starMin, starMax, extraDrop, dropInterval)

        std::shared_ptr<ExtraDropContainer> dpContainer;
    };

    class PatrolFastReward {
    public:
        int fastTime = 0;
        int dailyAdvTimes = 0;
        std::string dailyAdvId;
        int dailyDiamondTimes = 0;
        int dailyDiamondCost = 0;
        QV_JSON(PatrolFastReward, fastTime, dailyAdvTimes, dailyAdvId, dailyDiamondTimes, dailyDiamondCost)
    };

    class PatrolHeroStarReward {
    public:
        class StarReward {
        public:
            // Per ten thousand of the patrol's coin and experience.
            int coinAdd = 0;
            int expAdd = 0;
            ExtraDropParam extraDrop;
            int dropInterval = 0;
            std::string desc;
            QV_JSON(StarReward, coinAdd, expAdd, extraDrop, dropInterval, desc)

            std::shared_ptr<ExtraDropContainer> dpContainer;
        };

        int heroId = 0;
        // Row k belongs to hero star k + 1.
        std::optional<std::vector<StarReward>> starRewards;
        QV_JSON(PatrolHeroStarReward, heroId, starRewards)
    };

    class PatrolRewardConfig {
    public:
        std::optional<std::vector<PatrolRewardTemplate>> tmpls;
        int lastTimeMax = 0;
        int lastTimeMin = 0;
        PatrolFastReward fastReward;
        std::optional<std::vector<PatrolHeroStarReward>> heroStarRewards;
        int showOpenFuncId = 0;
        QV_JSON(PatrolRewardConfig, tmpls, lastTimeMax, lastTimeMin, fastReward, heroStarRewards, showOpenFuncId)
    };

    class PatrolRewardDataSave {
    public:
        int startTime = 0;
        int caculateTime = 0;
        // At most one coin and one experience entry, holding totals since startTime.
        std::optional<std::vector<ExtraDropInstance>> dropList;
        int fastAdvTimes = 0;
        int fastDiamondTimes = 0;
        int dailyRefreshTime = 0;
        QV_JSON(PatrolRewardDataSave, startTime, caculateTime, dropList, fastAdvTimes, fastDiamondTimes, dailyRefreshTime)
    };

    static constexpr int CoinRatioInterval = 300;
    static constexpr int ExpRatioInterval = 3600;
    static constexpr const char* DataSaveTag = "data/patrolreward";
    static constexpr const char* ConfigPath = "Config/PatrolReward";

    PatrolRewardDataSave* dataSave();
    int GetLastTimeMin();
    int GetLastTimeMax();
    const PatrolFastReward* GetPatrolFastReward();
    const PatrolHeroStarReward* GetPatrolHeroStarReward(int heroId);
    bool IsCanShow();
    void CaculateStarCoinExp(int totalStar, int& coinRatio, int& expRatio);
    int ApplyHeroStarCoinAdd(int coin);
    int ApplyHeroStarExpAdd(int exp);
    void CaculatePatrolReward();
    // The collected rewards when they could be taken; absent before the minimum time.
    std::optional<std::vector<ExtraDropInstance>> DoTakePatrolReward();
    std::vector<ExtraDropInstance> CaculateFastReward();
    std::optional<std::vector<ExtraDropInstance>> DoFastRewardByAdv();
    std::optional<std::vector<ExtraDropInstance>> DoFastRewardByDiamond();

private:
    friend class Utility::Singleton<MgrPatrol>;
    MgrPatrol() = default;

    const PatrolRewardConfig* _initConfig();
    // The tiers that apply at the star amount.
    std::vector<const PatrolRewardTemplate*> _matchingTiers(int star);
    // The star rows of owned heroes.
    std::vector<const PatrolHeroStarReward::StarReward*> _heroStarRows();
    // n times the certain leaves of the tier of drop type `type`.
    static int64_t _certainAmount(const PatrolRewardTemplate& tier, int type, int64_t n);
    ExtraDropInstance* _findEntry(int type);
    void _setTotal(int type, int64_t total);
    void _refreshDaily();
    std::vector<ExtraDropInstance> _grantFast();
    static void _setDirty();

    std::optional<PatrolRewardConfig> _config;
    bool _configTried = false;
    // By hero id - 1; null slots for heroes without a table.
    std::vector<const PatrolHeroStarReward*> _heroStarRewards;
    // The rates at the current star amount; -1 until computed (0 stars is a count like any other).
    int _cacheTotalStar = -1;
    int _cacheCoinRatio = 0;
    int _cacheExpRatio = 0;
    // Owned by the save store.
    PatrolRewardDataSave* _dataSave = nullptr;
};

} // namespace Game
