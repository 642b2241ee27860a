#pragma once
// The state of the current chapter run: counters, seeds, loot ledger, drop limits, bought
// re-roll seeds, play time, and the logic timer with the logic time that drives every battle
// callback. Created on first use and never destroyed; a chapter start resets the run fields.
#include "engine/TypeName.h"
#include "framework/run/GameRandom.h"
#include "framework/timer/GameTimer.h"
#include "framework/container/OrderedMap.h"
#include "framework/container/OrderedSet.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ForceStageDrop.h"
#include "progression/MgrChapter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameLogicGlobal : public Utility::Singleton<GameLogicGlobal> {
    QV_TYPE_NAME("Game.GameLogicGlobal")

public:
    static constexpr int frameTime = 17;
    static constexpr float distanceMax = 999999.0f;
    static constexpr int probabilityMax = 100000000;
    static constexpr float trapVigilanceRadius = 5.0f;
    static constexpr int maxMp = 1000;
    static constexpr int criticalDamage = 2000;
    static constexpr int teamPlayerMax = 5;
    static constexpr int MissionCheckTime = 300;

    // Stored values: the counter of type t sits at index t - 1.
    enum LogCountType : int {
        Tp_Reopen = 1,
        Tp_AdvSkillSelect = 2,
        Tp_AdvCaozuotai = 3,
        Tp_AdvCaibao = 4,
        Tp_AdvCJJYYJ = 5,
        Tp_AdvGBL = 6,
    };

    GameLogicGlobal();

    // Advanced only by the logic clock, never reset.
    int frameCount = 0;
    int timeCount = 0;
    int chapterId = 0;
    int bestMissionComplete = 0;
    int missionCount = 0;
    int missionConfigIndex = 0;
    uint32_t missionRandSeed = 1;
    int roomCount = 0;
    int reviveCount = 0;
    int heroDeadCount = 0;
    std::vector<ExtraDropInstance> lootDrops;
    // Appearance id to the rooms of that id chosen in the run.
    Utility::OrderedMap<int, MgrChapter::ChapterTemplate::RoomAppearCount> roomAppears;
    Utility::OrderedSet<std::string> roomPrefabAppears;
    // Stage bit id to the stages of the run given that bit.
    Utility::OrderedMap<int, MgrChapter::ChapterTemplate::StageBitCount> stageBits;
    Utility::OrderedSet<std::string> missionRoomPrefabAppears;
    // Bits switched on in the current stage; they join stageBits when the next stage is set up.
    Utility::OrderedMap<int, MgrChapter::ChapterTemplate::StageBitCount> missionStageBits;
    // Set by a resume whose snapshot kept missionStageBits: the stage set-up draws no bits then.
    bool missionStageBitsKept = false;
    int missionStageBit = 0;
    Utility::OrderedMap<std::string, uint32_t> seedSelled;
    int diamondUsed = 0;
    // Remaining deliveries by template path or extra limit key.
    Utility::OrderedMap<std::string, int> dropLimits;
    // By stage number - 1: the records of that stage by the drop id whose events carry them.
    std::vector<Utility::OrderedMap<int, std::vector<ForceStageDrop>>> forceStageDrops;
    int gameTimeCount = 0;
    int gameTimeTick = 0;
    int reviveMissionCount = 0;
    std::vector<int> logicLogCount;
    // Per mille of real time.
    int playSpeed = 1000;
    GameTimer timer;
    std::shared_ptr<GameRandom> rand;
    // One-shot action of a resumed run, run by the next stage set-up.
    std::function<void()> initEnd;

    // The override when one is set, else the run generator.
    std::shared_ptr<GameRandom> activeRand() const { return _activeRand ? _activeRand : rand; }
    // An empty value falls back to the run generator.
    void SetActiveRand(std::shared_ptr<GameRandom> value) { _activeRand = std::move(value); }

    // Takes the 1-based values of LogCountType only.
    void DoLogCount(int type);
    int GetLogCount(int type) const;

    // The run fields a chapter start resets; the timer, the loot, the drop limits and the seed
    // are the launch's own steps around it.
    void ResetRunState(int newChapterId, int newBestMissionComplete);
    // One fresh seed, both as the stage seed and as the run generator's state.
    uint32_t SeedRun();

private:
    std::shared_ptr<GameRandom> _activeRand;
};

} // namespace Game
