/*
 * Picks and shuffles the waves on awake, then on start registers every wave's spawners together
 * but holds each behind a condition on the wave counter. The spawners' own condition checks move
 * that counter, so waves advance only while some spawner is still asking.
 */
#include "battle/wave/RoomWaveCtrl.h"

#include "enemy/registry/EnemyController.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

QV_REGISTER_TYPE(RoomWaveCtrl)

const std::vector<Engine::Ref<EnemySpawn>>& RoomWaveCtrl::GetSpawns() const
{
    _gatherSpawns(_monsters, _allSpawns);
    return _allSpawns;
}

int RoomWaveCtrl::GetWaveTime(int waveId) const
{
    if (waveId < 1 || static_cast<size_t>(waveId) > waveTime.size()) {
        return 0;
    }
    return waveTime[static_cast<size_t>(waveId - 1)];
}

void RoomWaveCtrl::RoomAwake()
{
    GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    const int candidates = static_cast<int>(monsterTmpls.size());
    const int waves = static_cast<int>(waveTime.size());
    // Selection sampling: min(waves, candidates) templates, every subset equally likely, list order kept.
    std::vector<Engine::Ref<RoomEnemyCtrl>> selected;
    int taken = 0;
    for (int k = 0; k < candidates; ++k) {
        // With 3 candidates and 2 waves, the first is taken when a draw from 1 to 3 is at most 2.
        // If it is skipped, both others are certain, since the next draw runs only from 1 to 2.
        const int draw = rand.Range(1, candidates - k);
        if (draw <= waves - taken) {
            ++taken;
            if (RoomEnemyCtrl* made = _createChild(monsterTmpls[static_cast<size_t>(k)].get())) {
                selected.emplace_back(made);
            }
        }
    }
    // A uniform permutation: the play order.
    _monsters.clear();
    while (!selected.empty()) {
        const int at = rand.Range(0, static_cast<int>(selected.size()) - 1);
        _monsters.push_back(selected[static_cast<size_t>(at)]);
        selected.erase(selected.begin() + at);
    }
}

void RoomWaveCtrl::RoomStart()
{
    _waveCount = 0;
    const Engine::Ref<RoomWaveCtrl> self(this);
    for (size_t j = 0; j < _monsters.size(); ++j) {
        RoomEnemyCtrl* wave = _monsters[j].get();
        if (wave == nullptr) {
            continue;
        }
        wave->RoomStart();
        const int waveIndex = static_cast<int>(j);
        for (const Engine::Ref<EnemySpawn>& spawn : wave->GetSpawns()) {
            if (EnemySpawn* s = spawn.get()) {
                s->AddOutActiveCondition([self, waveIndex] {
                    RoomWaveCtrl* ctrl = self.get();
                    if (ctrl == nullptr) {
                        return false;
                    }
                    ctrl->_advanceWave();
                    // Indices and the counter both start at 0, so the wave at index 0 opens once
                    // the counter reaches 1 and stays open as later waves are released.
                    return waveIndex < ctrl->_waveCount;
                });
            }
        }
    }
}

void RoomWaveCtrl::_advanceWave()
{
    if (_isNextWaveDue()) {
        _waveCount = Utility::WrapAdd(_waveCount, 1);
        _waveStartTime = GameLogicGlobal::getInstance()->timeCount;
    }
}

bool RoomWaveCtrl::_isNextWaveDue() const
{
    const int released = _waveCount;
    const int waves = GetWaveAmount();
    const bool inPlay = released > 0 && released <= waves;
    const int now = GameLogicGlobal::getInstance()->timeCount;
    // The time limit is tested before the active enemies, so an overdue wave does not wait for
    // survivors. The sum is 64-bit because start plus duration could overflow an int.
    if (inPlay && static_cast<int64_t>(now) >= static_cast<int64_t>(_waveStartTime) + GetWaveTime(released)) {
        return true;
    }
    const EnemyController* registry = EnemyController::getInstance();
    if (registry != nullptr && registry->enemyAmountActive() > 0) {
        return false;
    }
    if (inPlay) {
        const RoomEnemyCtrl* current = _monsters[static_cast<size_t>(released - 1)].get();
        // Having no active enemies is not enough: a wave just released may not have spawned any
        // yet, so its spawners must be used up too before the next one goes.
        return current == nullptr || current->IsSpawnComplete();
    }
    // The first wave goes as soon as nothing is active; the count stops one past the last wave.
    return waves >= released;
}

} // namespace Game
