/*
 * Loads the custom cell configuration once and equips owners from it. Each Initialize method first
 * makes sure the configuration is loaded, then builds the owner's cell list, then installs
 * formulas that read those cells by fixed index. If loading fails, the owner is left untouched.
 * The loaded data is shared by all owners until the runtime shuts down.
 */
#include "skill/cell/BuffCaculate.h"

#include "engine/RuntimeShutdown.h"
#include "framework/config/ConfigTable.h"

#include <algorithm>

namespace Skill {

namespace {

using Type = BuffTypeDef;

float Cell(BuffOwner& owner, int index, float defVal) { return owner.GetCustomCellValue(index, defVal); }

} // namespace

bool BuffCaculate::LoadBuffCaculate()
{
    if (_cellsArray) {
        return true;
    }
    std::optional<BuffCellConfig> loaded = Game::ConfigTable::Load<BuffCellConfig>(configPath);
    if (!loaded) {
        return false;
    }
    BuffCellConfig config = std::move(*loaded);
    int maxId = 0;
    for (const auto* list : {&config.playerCells, &config.enemyCells}) {
        for (const CellConfigInfo& cell : *list) {
            // Ids become vector indices below, so a negative one would index out of bounds and a
            // huge one would size the vector.
            if (cell.id < 0 || cell.id > 4095) {
                Game::ConfigTable::Broken(std::string("config ") + configPath + " is broken: cell id "
                    + std::to_string(cell.id) + " out of range");
                return false;
            }
            maxId = std::max(maxId, cell.id);
        }
    }
    // Indexed directly by id: a highest id of 20 gives 21 entries, with gaps left at their
    // defaults. An id present in both lists keeps the enemy entry, which is written last.
    std::vector<CellConfigInfo> cells(static_cast<size_t>(maxId) + 1);
    for (const auto* list : {&config.playerCells, &config.enemyCells}) {
        for (const CellConfigInfo& cell : *list) {
            cells[static_cast<size_t>(cell.id)] = cell;
        }
    }
    _config = std::move(config);
    _cellsArray = std::move(cells);
    // Read from the runtime's content: the next runtime reads its own.
    Engine::AtRuntimeShutdown([] {
        // _cellsArray doubles as the loaded mark, so resetting it is what makes the next
        // LoadBuffCaculate read again.
        _cellsArray.reset();
        _config = BuffCellConfig();
    });
    return true;
}

void BuffCaculate::_initializeCells(BuffOwner& owner, const std::vector<CellConfigInfo>& cells)
{
    // Sized for the ids of both lists, so every configured id fits; slots outside this owner's own
    // list get no cell made here.
    BuffOwner::CellList made(_cellsArray ? _cellsArray->size() : 0);
    for (const CellConfigInfo& cell : cells) {
        made[static_cast<size_t>(cell.id)] = owner.CreateBuffValueCell(cell.caculateType);
    }
    owner.SetCustomCell(std::move(made));
}

void BuffCaculate::InitializePlayerBuff(BuffOwner& playerBuff)
{
    if (!LoadBuffCaculate()) {
        return;
    }
    _initializeCells(playerBuff, _config.playerCells);
    playerBuff.SetBuffValueInfoCustom(Type::Type_Attack, [](BuffOwner& o) { return Cell(o, 0, 0.0f) + 1.0f; });
    playerBuff.SetBuffValueInfoCustom(Type::Type_Damage, [](BuffOwner& o) { return Cell(o, 1, 0.0f) + 1.0f; });
    // These three work on a base of 10000 rather than 1: a cell value of 500 gives 10500.
    playerBuff.SetBuffValueInfoCustom(Type::Type_DamageToBoss, [](BuffOwner& o) { return Cell(o, 20, 0.0f) + 10000.0f; });
    playerBuff.SetBuffValueInfoCustom(Type::Type_DamageToNear, [](BuffOwner& o) { return Cell(o, 21, 0.0f) + 10000.0f; });
    playerBuff.SetBuffValueInfoCustom(Type::Type_DamageToLong, [](BuffOwner& o) { return Cell(o, 22, 0.0f) + 10000.0f; });
    playerBuff.SetBuffValueInfoCustom(Type::Type_DamageOther, [](BuffOwner& o) { return Cell(o, 23, 1.0f); });
}

void BuffCaculate::InitializeEnemyBuff(BuffOwner& enemyBuff)
{
    if (!LoadBuffCaculate()) {
        return;
    }
    _initializeCells(enemyBuff, _config.enemyCells);
    enemyBuff.SetBuffValueInfoCustom(Type::Type_Damage, [](BuffOwner& o) { return Cell(o, 16, 0.0f); });
}

} // namespace Skill
