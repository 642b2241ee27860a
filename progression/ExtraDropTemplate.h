#pragma once
// One row of a drop table: a leaf that yields one reward, or a branch whose children are rolled
// all in order or by a weighted slot pick.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class ExtraDropTemplate {
    QV_TYPE_NAME("Game.ExtraDropTemplate")

public:
    enum ConditionTypeDef : int {
        Tp_HeroUnlock = 1,
        Tp_StageMin = 2,
        Tp_StageMax = 3,
        Tp_WeakHeroHpPctMin = 4,
        Tp_WeakHeroHpPctMax = 5,
        Tp_RoomIdMin = 6,
        Tp_RoomIdMax = 7,
    };

    // Any other value rolls like Tp_Nor.
    enum SubTypeDef : int {
        Tp_Nor = 0,
        Tp_Weight = 1,
    };

    class ConditionInfo {
        QV_TYPE_NAME("Game.ExtraDropTemplate.ConditionInfo")

    public:
        int type = 0;
        int param = 0;

        QV_JSON(ConditionInfo, type, param)
    };

    int id = 0;
    std::optional<std::vector<ConditionInfo>> conditions;
    // Out of 100000000: below 1 always drops without a draw; 100000000 or more always drops.
    int probability = 0;
    // Spawned instead of adding loot; also a drop-limit key.
    std::string prefabPath;
    std::string extraLimitKey;
    int dropType = 0;
    int dropParamA = 0;
    int dropParamB = 0;
    int dropParamC = 0;
    int addRandAmount = 0;
    int subType = 0;
    std::optional<std::vector<int>> subIds;
    // Slots of a Tp_Weight branch.
    int subParam = 0;

    bool HasChildren() const { return subIds.has_value() && !subIds->empty(); }
    // Drops whenever it is reached.
    bool IsConstDrop() const;
    // What the leaf grants before its random addition; 0 for types without an amount.
    int GrantAmount() const;
    // Empty when every row grants 0 or more, else the first row that grants less, named for
    // the broken-table report.
    static std::string NegativeGrant(const std::vector<ExtraDropTemplate>& rows);

    QV_JSON(ExtraDropTemplate, id, conditions, probability, prefabPath, extraLimitKey, dropType, dropParamA, dropParamB,
        dropParamC, addRandAmount, subType, subIds, subParam)
};

} // namespace Game
