/*
 * On touch, passes the coin value through CaculateCoin, hands the result over as a coin drop, then
 * gathers or removes the pickup.
 */
#include "battle/pickup/DropCoin.h"

#include "battle/pickup/DropFlyToPlayer.h"
#include "framework/run/GameGlobalParam.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(DropCoin)

void DropCoin::OnTouch()
{
    ExtraDropMgr::DoGameDrop(ExtraDropInstance::Tp_Coin, GameGlobalParam::getInstance()->CaculateCoin(coinValue), 0, 0);
    DropFlyToPlayer::GatherOrRemove(gameObject(), flyInfo);
}

} // namespace Game
