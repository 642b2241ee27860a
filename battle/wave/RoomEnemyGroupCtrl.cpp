/*
 * Builds a child for each listed template and answers spawner queries by refilling a single cache,
 * so a returned reference changes with the next call.
 */
#include "battle/wave/RoomEnemyGroupCtrl.h"

namespace Game {

QV_REGISTER_TYPE(RoomEnemyGroupCtrl)

const std::vector<Engine::Ref<EnemySpawn>>& RoomEnemyGroupCtrl::GetSpawns() const
{
    _gatherSpawns(_monsters, _allSpawns);
    return _allSpawns;
}

void RoomEnemyGroupCtrl::RoomAwake()
{
    for (const Engine::Ref<RoomEnemyCtrl>& tmpl : monsters) {
        if (RoomEnemyCtrl* made = _createChild(tmpl.get())) {
            _monsters.emplace_back(made);
        }
    }
}

} // namespace Game
