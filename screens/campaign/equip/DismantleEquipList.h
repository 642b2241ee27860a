#pragma once
// The bulk dismantle page's list: the fuse list's grid over the unworn pieces, unmarked.
#include "screens/campaign/equip/FuseEquipList.h"

namespace Game {

class DismantleEquipList : public FuseEquipList {
    QV_COMPONENT(DismantleEquipList, FuseEquipList, "Game.DismantleEquipList")

protected:
    void _build() override;
};

} // namespace Game
