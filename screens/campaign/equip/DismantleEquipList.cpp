/*
 * Fills the inherited grid with the unworn pieces, sorted by CommonOrder with its last argument
 * set to false.
 */
#include "screens/campaign/equip/DismantleEquipList.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(DismantleEquipList)

void DismantleEquipList::_build()
{
    std::vector<Entry> list = _unwornShown();
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return CommonOrder(a, b, false); });
    _showEquipList = std::move(list);
}

} // namespace Game
