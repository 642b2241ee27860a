#pragma once
// Time-limited gifts: an offer opens once, when its condition (account level, a hero owned, a
// hero's star) first holds while the open gifts are listed, and stays open for its time or until
// it is bought. One saved record per gift, never removed.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"
#include "progression/gift/DropShow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrTimeLimitGift : public Utility::Singleton<MgrTimeLimitGift> {
    QV_TYPE_NAME("Game.MgrTimeLimitGift")

public:
    class TimeLimitGiftTemplate {
    public:
        enum ConditionType : int { Tp_GameLevel = 1, Tp_HeroUnlock = 2, Tp_HeroStar = 3 };
        enum BuyType : int { Tp_Adv = 1, Tp_Payment = 2 };

        int32_t id = 0;
        std::string name;
        std::string desc;
        ExtraDropParam drop;
        std::optional<std::vector<DropShow>> shows;
        int32_t price = 0;
        int32_t condType = 0;
        int32_t condParam = 0;
        int32_t condValue = 0;
        int32_t lastTime = 0;
        int32_t buyType = 0;
        std::string buyParam;
        int32_t buyValue = 0;
        QV_JSON(TimeLimitGiftTemplate, id, name, desc, drop, shows, price, condType, condParam, condValue, lastTime,
            buyType, buyParam, buyValue)

        bool IsConditionMatch() const;
    };

    class TimeLimitGiftConfig {
    public:
        std::optional<std::vector<TimeLimitGiftTemplate>> tmpls;
        QV_JSON(TimeLimitGiftConfig, tmpls)
    };

    class TimeLimitGiftData {
    public:
        class GiftInfo {
        public:
            int32_t tmplId = 0;
            bool isGuided = false;
            bool isSelled = false;
            // When the gift opened; 0 for a gift bought without having been listed open.
            int32_t startTime = 0;
            QV_JSON(GiftInfo, tmplId, isGuided, isSelled, startTime)
        };

        std::optional<std::vector<GiftInfo>> infos;
        QV_JSON(TimeLimitGiftData, infos)
    };

    using GiftInfo = TimeLimitGiftData::GiftInfo;

    static constexpr const char* DataSaveTag = "data/timelimitgift";
    static constexpr const char* ConfigPath = "Config/TimeLimitGift";

    const TimeLimitGiftTemplate* GetTimeLimitGiftTemplate(int32_t tmplId);
    // The gift sold as store product payId.
    const TimeLimitGiftTemplate* GetTimeLimitGiftTemplate(const std::string& payId);
    // The open gifts' records (opening those whose condition holds for the first time); absent
    // when none is open.
    std::optional<std::vector<GiftInfo>> CaculateActiveTimeLimitGift();
    // Whether CaculateActiveTimeLimitGift would give any gift, with the same clocks started,
    // without making the list.
    bool HasActiveTimeLimitGift();
    bool IsTimeLimitGiftSelled(int32_t tmplId);
    bool IsTimeLimitGiftGuided(int32_t tmplId);
    void SetGuided(int32_t tmplId);
    void SetSelled(int32_t tmplId);

private:
    friend class Utility::Singleton<MgrTimeLimitGift>;
    MgrTimeLimitGift() = default;

    void _initTmpl();
    TimeLimitGiftData* _initData();
    GiftInfo* _find(int32_t tmplId);
    GiftInfo& _append(const GiftInfo& info);

    std::optional<Utility::OrderedMap<int32_t, TimeLimitGiftTemplate>> _tmplMap;
    // Owned by the save store.
    TimeLimitGiftData* _dataSave = nullptr;
    // Gift id to its record's position in infos.
    Utility::OrderedMap<int32_t, size_t> _dataInfoMap;
};

} // namespace Game
