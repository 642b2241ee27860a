/*
 * Passes one generator through both lists, so reordering entries shifts later draws.
 */
#include "battle/drop/DropInfoArray.h"

namespace Game {

void DropInfoArray::DoDrop()
{
    for (DropInfo& drop : drops) {
        drop.DoDrop(subRand);
    }
    for (ExtraDropInfo& drop : extraDrops) {
        drop.DoDrop(subRand);
    }
}

} // namespace Game
