#include "framework/run/GameLogicGlobal.h"

#include "battle/logic/LogicMgr.h"
#include "framework/container/Int32.h"

namespace Game {

GameLogicGlobal::GameLogicGlobal()
    : rand(std::make_shared<GameRandom>())
{
    // Made once, never removed: every logic frame runs the timer up to the logic time.
    LogicMgr::getInstance()->logicUpdate.Add([this] { timer.OnUpdate(timeCount); });
}

void GameLogicGlobal::DoLogCount(int type)
{
    if (type < 1) {
        return;
    }
    if (logicLogCount.size() < static_cast<size_t>(type)) {
        logicLogCount.resize(static_cast<size_t>(type), 0);
    }
    // A count restored from a snapshot may already be at its top.
    int& count = logicLogCount[static_cast<size_t>(type - 1)];
    count = Utility::SaturatingAdd(count, 1);
}

int GameLogicGlobal::GetLogCount(int type) const
{
    if (type < 1 || logicLogCount.size() < static_cast<size_t>(type)) {
        return 0;
    }
    return logicLogCount[static_cast<size_t>(type - 1)];
}

void GameLogicGlobal::ResetRunState(int newChapterId, int newBestMissionComplete)
{
    chapterId = newChapterId;
    missionCount = 0;
    missionConfigIndex = 0;
    bestMissionComplete = newBestMissionComplete;
    roomCount = 0;
    reviveCount = 0;
    heroDeadCount = 0;
    reviveMissionCount = 0;
    gameTimeCount = 0;
    diamondUsed = 0;
    roomAppears.Clear();
    roomPrefabAppears.Clear();
    stageBits.Clear();
    // A new run must not inherit the last stage of an earlier one.
    missionRoomPrefabAppears.Clear();
    missionStageBits.Clear();
    missionStageBitsKept = false;
    missionStageBit = 0;
    seedSelled.Clear();
    logicLogCount.clear();
}

uint32_t GameLogicGlobal::SeedRun()
{
    const uint32_t seed = GameRandom::SystemRandSeed();
    missionRandSeed = seed;
    rand->SetRandSeed(seed);
    return seed;
}

} // namespace Game
