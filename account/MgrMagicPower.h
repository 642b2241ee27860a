#pragma once
// The account's passive bonuses by kind, summed from every source that grants one: hero star
// skills, the battle pass's paid tier and chapter star rewards. Nothing is saved; the totals are
// rebuilt from those sources.
#include "engine/TypeRegistry.h"
#include "framework/core/SingletonBehaviourGlobal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class MgrMagicPower : public Utility::SingletonBehaviourGlobal<MgrMagicPower> {
    QV_COMPONENT(MgrMagicPower, Utility::SingletonBehaviourGlobal<MgrMagicPower>, "Game.MgrMagicPower")

public:
    enum MagicPowerType : int {
        Tp_ChapterCoin_Add = 1,
        Tp_TechnologyCostCoin_Reduce = 2,
        Tp_EquipUpgradeCost_Reduce = 3,
        Tp_TechnologyCostAether_Reduce = 4,
        Tp_DailyRewardAdvAmount_Add = 5,
        Tp_EquipShopCostIron_Reduce = 6,
        Tp_AllHeroAttack_AddPct = 7,
        Tp_AllHeroMaxHp_AddPct = 8,
        Tp_StageCondition = 9,
        Tp_EquipMaxLevel_Add = 10,
        Tp_AllHeroAttack_AddVal = 11,
        Tp_AllHeroMaxHp_AddVal = 12,
        Tp_AcPointMax_Add = 13,
        Tp_BaoxiangAdvAmount_Add = 14,
        Tp_ChapterAdvSkip = 15,
        Tp_BattlePassExp_Add = 16,
    };

    class MagicPowerInfo {
    public:
        int type = 0;
        std::string param;
        int value = 0;
    };

    // The key of kinds summed without a parameter, and of every null parameter.
    static constexpr std::string_view NullParam = "(null)";

    // Computes the totals first when no lookup has done so since start-up.
    int GetMagicPower(int type, std::optional<std::string_view> param = std::nullopt);
    int ApplyMagicPower(int type, int value, std::optional<std::string_view> param = std::nullopt);
    void ApplyMagicPower(int type, int* value, std::optional<std::string_view> param = std::nullopt);
    // Rebuilds every total from the sources. It leaves the lookups' "computed" flag alone.
    void CaculateMagicPower();
    // Adds to the total stored under exactly (type, param).
    void ChangeMagicPower(int type, std::optional<std::string_view> param, int value);
    void ChangeMagicPower(int type, int value);

    // floor(value * amount / 10000) in single precision, saturated to the int range.
    static int TenThousandthOf(int value, int amount);

private:
    // Stores the bonus under the key its kind is summed by; unknown kinds are dropped.
    void _addMagicPower(int type, const std::string& param, int value);
    void _addHeroStarPowers();
    void _addBattlePassPowers();
    void _addChapterStarPowers();

    std::map<int, std::map<std::string, MagicPowerInfo, std::less<>>> _magicInfoMap;
    bool _inited = false;
    bool _computing = false;
    bool _computeAgain = false;
};

} // namespace Game
