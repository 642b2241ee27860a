#pragma once
// A reward outside battle: the drop table's template rolled in a fresh container with the run
// generator, every result credited to the account.
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropParam.h"

#include <vector>

namespace Game {

class RewardRoll {
public:
    // The rolled rewards, not yet credited; empty when the table or template is missing.
    static std::vector<ExtraDropInstance> Roll(const ExtraDropParam& drop);
    static void Apply(const std::vector<ExtraDropInstance>& rewards);
    static std::vector<ExtraDropInstance> RollAndApply(const ExtraDropParam& drop);
};

} // namespace Game
