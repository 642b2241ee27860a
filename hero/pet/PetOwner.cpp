/*
 * Finds a hero's object through its info and buffs, and gives an empty handle when a link is null.
 */
#include "hero/pet/PetOwner.h"

#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

namespace Game {

Engine::Ref<Engine::GameObject> PetOwner::ObjectOf(const LogicPlayer* player)
{
    return player != nullptr && player->info != nullptr && player->info->buffs != nullptr
        ? player->info->buffs->gameObject
        : Engine::Ref<Engine::GameObject>();
}

} // namespace Game
