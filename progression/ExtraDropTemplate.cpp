/*
 * Answers questions about drop rows: whether one falls without depending on chance, what it
 * grants, and which row of a table is negative.
 */
#include "progression/ExtraDropTemplate.h"

#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropInstance.h"

namespace Game {

bool ExtraDropTemplate::IsConstDrop() const
{
    return probability < 1 || probability >= GameLogicGlobal::probabilityMax;
}

int ExtraDropTemplate::GrantAmount() const { return ExtraDropInstance::AmountOf(dropType, dropParamA, dropParamB); }

std::string ExtraDropTemplate::NegativeGrant(const std::vector<ExtraDropTemplate>& rows)
{
    // Stops at the first negative row, so the report names one row.
    for (const ExtraDropTemplate& row : rows) {
        if (row.GrantAmount() < 0) {
            return "row " + std::to_string(row.id) + " grants a negative amount " + std::to_string(row.GrantAmount());
        }
    }
    return std::string();
}

} // namespace Game
