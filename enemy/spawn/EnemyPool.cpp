/*
 * Builds inactive enemies ahead of need and hands each spawner its batch whole. Start maps the
 * spawners, fills the first description that has open entries, then leaves further builds to a
 * repeating timer. Descriptions are worked one at a time: the next gets its turn once the current
 * one's batches are taken.
 */
#include "enemy/spawn/EnemyPool.h"

#include "enemy/spawn/EnemySpawn.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"

QV_REGISTER_TYPE(EnemyPool)

void EnemyPool::_mapSpawns(size_t description)
{
    std::vector<EnemyPoolInfo::EnemySpawnInfo>& entries = _runTimePools[description].poolSpawn;
    for (size_t e = 0; e < entries.size(); ++e) {
        if (EnemySpawn* spawn = entries[e].spawn.get()) {
            // Indexes are stored because a later push_back may move the entries. A spawner listed
            // twice keeps its last entry.
            _spawnInfoMap[spawn->GetInstanceID()] = {description, e};
            spawn->enemyPool = Engine::Ref<EnemyPool>(this);
        }
    }
}

void EnemyPool::AddExtraEnemyPoolInfo(const EnemyPoolInfo& info)
{
    _runTimePools.push_back(info);
    // A room added after the start is served from the timer's builds.
    if (_started) {
        _mapSpawns(_runTimePools.size() - 1);
    }
}

void EnemyPool::Start()
{
    _started = true;
    for (size_t p = 0; p < _runTimePools.size(); ++p) {
        _mapSpawns(p);
    }
    while (_doPrepareEnemy()) {
    }
    Game::GameLogicGlobal* run = Game::GameLogicGlobal::getInstance();
    const Engine::Ref<EnemyPool> self(this);
    _timer = run->timer.AddConstTimer(run->timeCount, 100, [self](int) {
        if (EnemyPool* pool = self.get()) {
            pool->_doPrepareEnemy();
        }
        return true;
    }, true);
}

void EnemyPool::OnDestroy()
{
    if (_timer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
        _timer.reset();
    }
}

bool EnemyPool::_doPrepareEnemy()
{
    if (_currentPoolIndex < 0 || static_cast<size_t>(_currentPoolIndex) >= _runTimePools.size()) {
        return false;
    }
    bool anyKept = false;
    for (EnemyPoolInfo::EnemySpawnInfo& entry : _runTimePools[static_cast<size_t>(_currentPoolIndex)].poolSpawn) {
        // No list means the entry is closed to building; an empty list is still open and gets
        // filled.
        if (!entry.enemys.has_value()) {
            continue;
        }
        anyKept = true;
        const EnemySpawn* spawn = entry.spawn.get();
        if (spawn == nullptr || !spawn->enemyPrefab || static_cast<int>(entry.enemys->size()) >= entry.preBuildAmount) {
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(spawn->enemyPrefab.get());
        if (copy == nullptr) {
            continue;
        }
        copy->SetActive(false);
        entry.enemys->emplace_back(copy);
        return true;
    }
    // Open entries that need no build now hold the index here. Once none is open the index
    // advances, and true tells Start's loop to try the next description.
    if (anyKept) {
        return false;
    }
    ++_currentPoolIndex;
    return true;
}

std::optional<std::vector<Engine::Ref<Engine::GameObject>>> EnemyPool::PopEnemy(const EnemySpawn* spawn)
{
    if (spawn == nullptr) {
        return std::nullopt;
    }
    const auto found = _spawnInfoMap.find(spawn->GetInstanceID());
    if (found == _spawnInfoMap.end()) {
        return std::nullopt;
    }
    EnemyPoolInfo::EnemySpawnInfo& entry = _runTimePools[found->second.first].poolSpawn[found->second.second];
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> taken = std::move(entry.enemys);
    // Moving out of an optional leaves it holding a value, so without the reset the entry would
    // count as open and be refilled. A second call for this spawner returns nullopt.
    entry.enemys.reset();
    return taken;
}
