/*
 * On touch, passes the amount computed from aetherValue to the drop manager, then has the object
 * gathered or removed.
 */
#include "battle/pickup/DropAether.h"

#include "battle/pickup/DropFlyToPlayer.h"
#include "framework/run/GameGlobalParam.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(DropAether)

void DropAether::OnTouch()
{
    ExtraDropMgr::DoGameDrop(
        ExtraDropInstance::Tp_Aether, GameGlobalParam::getInstance()->CaculateAether(aetherValue), 0, 0);
    DropFlyToPlayer::GatherOrRemove(gameObject(), flyInfo);
}

} // namespace Game
