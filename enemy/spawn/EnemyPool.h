#pragma once
// The battle scene's enemy pre-build pool. Only the descriptions it collects are here so far;
// the pre-building comes with the enemies.
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Json.h"
#include "framework/core/SingletonBehaviour.h"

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

            QV_JSON(EnemySpawnInfo, spawn, preBuildAmount)
        };

        std::vector<EnemySpawnInfo> poolSpawn;

        QV_JSON(EnemyPoolInfo, poolSpawn)
    };

    std::vector<EnemyPoolInfo> pools;

    void Awake() override { _runTimePools = pools; }
    // Rooms add theirs at stage set-up, after the scene's own.
    void AddExtraEnemyPoolInfo(const EnemyPoolInfo& info) { _runTimePools.push_back(info); }
    const std::vector<EnemyPoolInfo>& runTimePools() const { return _runTimePools; }

private:
    std::vector<EnemyPoolInfo> _runTimePools;
};
