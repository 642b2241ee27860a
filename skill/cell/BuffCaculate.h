#pragma once
// The shared custom cells of hero and enemy owners and the formulas that turn them into the values
// of a few types, from the configuration "Skills/BuffCellDefine" (read once per process).
#include "engine/Json.h"
#include "skill/buff/BuffTypeDef.h"
#include "skill/owner/BuffOwner.h"

#include <optional>
#include <vector>

namespace Skill {

class BuffCaculate {
public:
    struct CellConfigInfo {
        int id = 0;
        std::string name;
        BuffTypeDef buffType = BuffTypeDef::Type_None;
        BuffOwner::BuffValueCaculateType caculateType = BuffOwner::BuffValueCaculateType::Tp_Add;

        QV_JSON(CellConfigInfo, id, name, buffType, caculateType)
    };

    struct BuffCellConfig {
        std::vector<CellConfigInfo> playerCells;
        std::vector<CellConfigInfo> enemyCells;

        QV_JSON(BuffCellConfig, playerCells, enemyCells)
    };

    static constexpr const char* configPath = "Skills/BuffCellDefine";

    // Loads and indexes the configuration once; false (and the game quits) when it is missing or broken.
    static bool LoadBuffCaculate();
    // Once per owner, before its first buff.
    static void InitializePlayerBuff(BuffOwner& playerBuff);
    static void InitializeEnemyBuff(BuffOwner& enemyBuff);

    static const std::optional<std::vector<CellConfigInfo>>& cellsArray() { return _cellsArray; }

private:
    static void _initializeCells(BuffOwner& owner, const std::vector<CellConfigInfo>& cells);

    static inline std::optional<std::vector<CellConfigInfo>> _cellsArray;
    static inline BuffCellConfig _config;
};

} // namespace Skill
