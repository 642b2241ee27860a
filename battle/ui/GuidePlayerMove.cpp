/*
 * Polls the squad's distance from its move centre on the logic clock and destroys its own object
 * once that exceeds MoveDistance. The hint can therefore outlast the move until the next check.
 */
#include "battle/ui/GuidePlayerMove.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(GuidePlayerMove)

void GuidePlayerMove::Start()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Ref<GuidePlayerMove> self(this);
    g.timer.AddConstTimer(Utility::SaturatingAdd(g.timeCount, CheckInterval), CheckInterval, [self](int) {
        GuidePlayerMove* hint = self.get();
        // The hint may have been destroyed by other means between two checks, so the reference is
        // tested before use.
        if (hint == nullptr) {
            return false;
        }
        const PlayerController* squad = PlayerController::getInstance();
        if (squad != nullptr &&
            Engine::Math::Distance(squad->playerMoveCenter, squad->transform()->position()) > MoveDistance) {
            Engine::Destroy(hint->gameObject());
            return false;
        }
        return true;
    }, true);
}

} // namespace Game
