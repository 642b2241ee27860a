#pragma once
// Daily gifts: bundles taken once per refresh day each, for a rewarded video or a store purchase.
// Gift i owns bit i of the day's bought set (at most 31 gifts); the reward tier follows the
// highest completed chapter. The day's record starts over at the first write of a new day.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"
#include "progression/gift/DropShow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrDailyGift : public Utility::Singleton<MgrDailyGift> {
    QV_TYPE_NAME("Game.MgrDailyGift")

public:
    class DailyGiftRewardTemplate {
    public:
        enum BuyType : int { Tp_Adv = 1, Tp_Payment = 2 };

        class DailyGiftReward {
        public:
            using DropShow = Game::DropShow;
            ExtraDropParam drop;
            std::optional<std::vector<DropShow>> shows;
            int32_t chapterComplete = 0;
            QV_JSON(DailyGiftReward, drop, shows, chapterComplete)
        };

        // Set at load to the gift's position.
        int32_t index = 0;
        std::optional<std::vector<DailyGiftReward>> rewards;
        std::string title;
        int32_t buyType = 0;
        std::string buyParam;
        int32_t buyValue = 0;
        QV_JSON(DailyGiftRewardTemplate, index, rewards, title, buyType, buyParam, buyValue)

        const DailyGiftReward* CaculateDailyGiftReward() const;
    };

    class DailyGiftConfig {
    public:
        std::optional<std::vector<DailyGiftRewardTemplate>> tmpls;
        QV_JSON(DailyGiftConfig, tmpls)
    };

    class DailyGiftData {
    public:
        int32_t dailySelled = 0;
        int32_t dailyRefreshTime = 0;
        bool isDoted = false;
        QV_JSON(DailyGiftData, dailySelled, dailyRefreshTime, isDoted)
    };

    static constexpr const char* DataSaveTag = "data/dailygift";
    static constexpr const char* ConfigPath = "Config/DailyGift";
    static constexpr int MaxGifts = 31;

    const std::vector<DailyGiftRewardTemplate>& GetDailyGiftTmpls();
    const DailyGiftRewardTemplate* GetDailyGiftTmpl(const std::string& payId);
    bool IsDailyGiftSelled(int index);
    void SetDailyGiftSelled(int index);
    bool IsDoted();
    void SetDoted();

private:
    friend class Utility::Singleton<MgrDailyGift>;
    MgrDailyGift() = default;

    void _initTmpl();
    DailyGiftData* _initData();
    bool _isNewDay(int32_t now);
    // Resets the record when a new day began; the record, or null.
    DailyGiftData* _today();

    std::optional<DailyGiftConfig> _config;
    // Owned by the save store.
    DailyGiftData* _dailyGiftData = nullptr;
};

} // namespace Game
