/*
 * Applies damage and healing to the hp in the PlayerInfo reached through a player object's
 * PlayerCtrl. Objects without that record are ignored, and so are heroes at zero hp, so healing
 * here cannot revive.
 */
#include "hero/PlayerController.h"

#include "hero/PlayerCtrl.h"
#include "hero/PlayerInfo.h"
#include "skill/buff/TruncInt.h"

#include <algorithm>
#include <cstdint>

QV_REGISTER_TYPE(PlayerController)

namespace {

Game::PlayerInfo* RecordOf(Engine::GameObject* player)
{
    const Game::PlayerCtrl* ctrl = player != nullptr ? player->GetComponent<Game::PlayerCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
}

} // namespace

void PlayerController::OnPlayerDamage(Engine::GameObject* player, float damage, int, int)
{
    Game::PlayerInfo* info = RecordOf(player);
    if (info == nullptr || info->hp <= 0 || damage <= 0.0f) {
        return;
    }
    // The 64-bit difference is floored at 0: hp 30 less a truncated 50 leaves 0.
    info->hp = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(info->hp) - Skill::TruncInt(damage)));
}

void PlayerController::OnPlayerRecover(Engine::GameObject* player, float recover)
{
    Game::PlayerInfo* info = RecordOf(player);
    if (info == nullptr || info->hp <= 0) {
        return;
    }
    const int64_t healed = static_cast<int64_t>(info->hp) + Skill::TruncInt(recover);
    // Capped at the maximum: hp 90 plus 30 with a maximum of 100 gives 100.
    info->hp = static_cast<int32_t>(std::min<int64_t>(healed, info->GetMaxHp()));
}
