#pragma once
// The rules of the notification dots on buttons, tabs and rows. Dots are pulled: the widgets
// ask whether a type shows now (from the managers' current state) and acknowledge it once the
// player has looked at what it points to. The only state of its own is three in-memory flags,
// the free-equipment count cache and the saved record "data/reddot".
#include "account/PlayerData.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/EquipData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace Game {

class MgrRedDot : public Utility::Singleton<MgrRedDot> {
    QV_TYPE_NAME("Game.MgrRedDot")

public:
    enum DotType : int32_t {
        Tp_Survivors = 1,
        Tp_Shop = 2,
        Tp_Fuse = 3,
        Tp_EquipCanUpgrade = 4,
        Tp_HeroNeedDoEquip = 5,
        Tp_HeroCanUpgrade = 6,
        Tp_EquipCanDoEquip = 7,
        Tp_TechnologyCanUpgrade = 8,
        Tp_BattlePassHasReward = 9,
        Tp_EquipShopDailyFree = 10,
        Tp_TimeLimitGiftGuide = 11,
        Tp_HeroCanSoulUnlock = 12,
        Tp_DailySignCanTake = 13,
        Tp_GameLevelLow = 14,
        Tp_PatrolHint = 15,
        Tp_BattlePassPurchase = 16,
    };

    // What a dot is asked about: nothing; an equipment id (4) or a hero template id (5, 6, 12);
    // [equipment id, hero template id] (7).
    using DotParam = std::variant<std::monostate, int32_t, std::vector<int32_t>>;

    class RedDotData {
    public:
        bool isEquipShopDoted = false;
        int32_t dailyRefreshTime = 0;
        bool isBattlePassPurchaseDoted = false;

        QV_JSON(RedDotData, isEquipShopDoted, dailyRefreshTime, isBattlePassPurchaseDoted)
    };

    // Free pieces of one equipment type: those any hero may wear, and per hero id (index id - 1)
    // those bound to that hero.
    class equipTypeInfo {
    public:
        int32_t typeAmount = 0;
        std::vector<int32_t> subTypeAmount;
    };

    static constexpr const char* DataSaveTag = "data/reddot";
    // Seconds a patrol runs before its dot shows.
    static constexpr int32_t PatrolHintSeconds = 10799;
    // Free pieces needed before the fuse dot can show.
    static constexpr int32_t FuseFreeAmountMin = 14;
    static constexpr int32_t EquipMapCacheSeconds = 5;

    MgrRedDot();

    static bool IsDot(DotType tp, const DotParam& param = {});
    static void SetDoted(DotType tp);
    static bool IsHeroCanUpgradeStar(const PlayerData& pData);
    bool IsHeroNeedDoEquip(const PlayerData& pData);
    bool IsEquipCanDoEquip(const EquipData& eqData, const PlayerData& pData);

    // In-memory acknowledgements, for the screens that show them.
    bool isShopDoted() const { return _isShopDoted; }
    bool isFuseDoted() const { return _isFuseDoted; }

private:
    bool _isSurvivors();
    bool _isShop();
    bool _isFuse();
    bool _isEquipCanUpgrade(const DotParam& param);
    bool _isHeroNeedDoEquip(const DotParam& param);
    bool _isHeroCanUpgrade(const DotParam& param);
    bool _isEquipCanDoEquip(const DotParam& param);
    static bool _isTechnologyCanUpgrade();
    static bool _isBattlePassHasReward();
    bool _isEquipShopDailyFree();
    static bool _isTimeLimitGiftGuide();
    static bool _isHeroCanSoulUnlock(const DotParam& param);
    static bool _isDailySignCanTake();
    static bool _isGameLevelLow();
    bool _isPatrolHint();
    bool _isBattlePassPurchase();

    bool _isEquipShopDoted();
    void _setEquipShopDoted();
    void _setBattlePassPurchaseDoted();

    void _prepareEquipMap();
    RedDotData& _data();
    static void _setDirty();

    bool _isShopDoted = false;
    bool _isFuseDoted = false;
    bool _isPatrolDoted = false;
    int32_t _patrolStartTime = 0;
    std::map<DotType, std::function<bool(const DotParam&)>> _isDotFuncs;
    std::map<DotType, std::function<void()>> _setDotedFuncs;
    std::vector<std::optional<equipTypeInfo>> _equipAmountMap;
    int32_t _equipMapCacheTime = 0;
    bool _isEquipMapInited = false;
    RedDotData* _dataSave = nullptr;
};

} // namespace Game
