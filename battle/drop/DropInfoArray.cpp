#include "battle/drop/DropInfoArray.h"

namespace Game {

void DropInfoArray::DoDrop()
{
    for (ExtraDropInfo& drop : extraDrops) {
        drop.DoDrop(subRand);
    }
}

} // namespace Game
