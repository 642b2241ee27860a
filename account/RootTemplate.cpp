/*
 * Applies the magic power bonus to the action-point cap and works out nextDescLevel.
 */
#include "account/RootTemplate.h"

#include "account/MgrMagicPower.h"

namespace Game {

int32_t RootTemplate::GetRealAcPointMax() const
{
    return MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_AcPointMax_Add, acPointMax);
}

void RootTemplate::CaculateNextDescLevels()
{
    if (!levelExps) {
        return;
    }
    int32_t next = 0;
    for (size_t i = levelExps->size(); i-- > 0;) {
        LevelExpInfo& row = (*levelExps)[i];
        if (!row.desc.empty()) {
            next = static_cast<int32_t>(i) + 1;
        }
        // Going backwards, with a description only in the second of three rows, the results are 2,
        // 2, 0.
        row.nextDescLevel = next;
    }
}

} // namespace Game
