#pragma once
// The battle scene's enemy pre-build pool: inactive copies of the enemies of chosen spawners,
// built ahead of time (the first description at once, later ones one copy per 100 ms once the
// spawners of the previous one took theirs), handed to each spawner once.
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Resources.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/timer/TimerBase.h"

#include <map>
#include <optional>
#include <vector>



class EnemyPool : public Utility::SingletonBehaviour<EnemyPool> {
    QV_COMPONENT(EnemyPool, Utility::SingletonBehaviour<EnemyPool>, "EnemyPool")
    QV_FIELDS(pools)

public:
    class EnemyPoolInfo {
        QV_TYPE_NAME("EnemyPool.EnemyPoolInfo")

    public:
        class EnemySpawnInfo {
            QV_TYPE_NAME("EnemyPool.EnemyPoolInfo.EnemySpawnInfo")

        public:
            Engine::Ref<EnemySpawn> spawn;
            int preBuildAmount = 0;
            // None once handed over.
            std::optional<std::vector<Engine::Ref<Engine::GameObject>>> enemys =
                std::vector<Engine::Ref<Engine::GameObject>>();

            QV_JSON(EnemySpawnInfo, spawn, preBuildAmount)
        };

        std::vector<EnemySpawnInfo> poolSpawn;

        QV_JSON(EnemyPoolInfo, poolSpawn)
    };

    std::vector<EnemyPoolInfo> pools;

    void Awake() override { _runTimePools = pools; }
    void Start() override;
    void OnDestroy() override;
    // Rooms add theirs at stage set-up, before the pool starts.
    void AddExtraEnemyPoolInfo(const EnemyPoolInfo& info);
    const std::vector<EnemyPoolInfo>& runTimePools() const { return _runTimePools; }

    // The spawner's pre-built copies, once; none for a spawner the pool does not serve.
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> PopEnemy(const EnemySpawn* spawn);

private:
    bool _doPrepareEnemy();
    void _mapSpawns(size_t description);

    std::vector<EnemyPoolInfo> _runTimePools;
    int _currentPoolIndex = 0;
    // Spawner instance id to (description, entry) in _runTimePools.
    std::map<int, std::pair<size_t, size_t>> _spawnInfoMap;
    Utility::TimerBase::TimerInfoPtr _timer;
    bool _started = false;
};
