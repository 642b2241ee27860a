#pragma once
// The chapter catalogue and the player's chapter progress: the table "Config/Chapter", one saved
// record per real chapter under "data/chapter" with the account-wide chapter parameters, the
// end-of-run bookkeeping, and the snapshot of an interrupted run in three plain files.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropTemplate.h"
#include "progression/ForceStageDrop.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrChapter : public Utility::Singleton<MgrChapter> {
    QV_TYPE_NAME("Game.MgrChapter")

public:
    static constexpr const char* DataSaveTag = "data/chapter";
    static constexpr int GuideChapterId = 10000;
    // Real chapters run from 1 to this id at most.
    static constexpr int RealChapterIdMax = 9999;

    static constexpr int ChapterResult_Win = 2;
    static constexpr int ChapterResult_Lose = 1;
    static constexpr int ChapterResult_Exit = 0;
    static constexpr int ChapterResult_Abort = -1;

    static constexpr const char* ChapterPauseTag = "chapterPause";
    static constexpr const char* ChapterPauseTinyTag = "chapterPauseTiny";
    static constexpr const char* ChapterPauseSeedSelledTag = "chapterPauseSeedSelled";

    // The result of the run that is ending; set by the stage screens and the chapter page.
    static inline int ChapterResultValue = ChapterResult_Abort;

    class ChapterTemplate {
        QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate")

    public:
        class StageInfo {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.StageInfo")

        public:
            std::string configPath;
            int showStyle = 0;
            // Bit n-1 stands for stage bit n.
            int bitStyle = 0;

            QV_JSON(StageInfo, configPath, showStyle, bitStyle)
        };

        class RoomAppearLimit {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.RoomAppearLimit")

        public:
            int appearId = 0;
            int countLimit = 0;

            QV_JSON(RoomAppearLimit, appearId, countLimit)
        };

        class StageBitLimit {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.StageBitLimit")

        public:
            int bitId = 0;
            int countLimit = 0;
            int countLimitRand = 0;

            QV_JSON(StageBitLimit, bitId, countLimit, countLimitRand)
        };

        class DropLimit {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.DropLimit")

        public:
            std::string prefabPath;
            int countLimit = 0;

            QV_JSON(DropLimit, prefabPath, countLimit)
        };

        // Rooms of one appearance id chosen so far in the run.
        class RoomAppearCount {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.RoomAppearCount")

        public:
            int appearId = 0;
            int count = 0;

            RoomAppearCount Clone() const { return *this; }

            QV_JSON(RoomAppearCount, appearId, count)
        };

        // Stages of the run given one stage bit, and the cap drawn for this run.
        class StageBitCount {
            QV_TYPE_NAME("Game.MgrChapter.ChapterTemplate.StageBitCount")

        public:
            int bitId = 0;
            int count = 0;
            int countLimit = 0;

            StageBitCount Clone() const { return *this; }

            QV_JSON(StageBitCount, bitId, count, countLimit)
        };

        int chapterId = 0;
        std::string name;
        std::string desc;
        int icon = 0;
        std::vector<StageInfo> stages;
        std::string sceneName;
        // Empty: the chapter's scene is loaded by name.
        std::string scenePrefab;
        int needAcPoint = 0;
        int completeFuncId = 0;
        std::vector<ExtraDropTemplate> extraDrops;
        int coinEnhance = 0;
        int aetherEnhance = 0;
        std::vector<RoomAppearLimit> roomAppearLimits;
        std::vector<StageBitLimit> stageBitLimits;
        std::vector<DropLimit> dropLimits;
        int forceStageDropId = 0;

        int stageCount() const { return static_cast<int>(stages.size()); }

        QV_JSON(ChapterTemplate, chapterId, name, desc, icon, stages, sceneName, scenePrefab, needAcPoint,
            completeFuncId, extraDrops, coinEnhance, aetherEnhance, roomAppearLimits, stageBitLimits, dropLimits,
            forceStageDropId)
    };

    class ConfigChapter {
        QV_TYPE_NAME("Game.MgrChapter.ConfigChapter")

    public:
        std::optional<std::vector<ChapterTemplate>> tmpls;

        QV_JSON(ConfigChapter, tmpls)
    };

    // A chapterId of 0 or less stands for a chapter not opened (written as an all-zero record).
    class ChapterData {
        QV_TYPE_NAME("Game.MgrChapter.ChapterData")

    public:
        int chapterId = 0;
        // The best number of stages completed in one run.
        int missionCompleteAmount = 0;
        // The stage count when the record was last reconciled with the table.
        int missionTemplateAmount = 0;
        // 1 once the new-chapter announcement was shown.
        int guideNewChapter = 0;

        bool IsOpen() const { return chapterId > 0; }

        QV_JSON(ChapterData, chapterId, missionCompleteAmount, missionTemplateAmount, guideNewChapter)
    };

    class ChapterParamData {
        QV_TYPE_NAME("Game.MgrChapter.ChapterParamData")

    public:
        int paramKey = 0;
        int paramValue = 0;

        QV_JSON(ChapterParamData, paramKey, paramValue)
    };

    class ChapterDataSave {
        QV_TYPE_NAME("Game.MgrChapter.ChapterDataSave")

    public:
        // Element i belongs to chapter i+1.
        std::optional<std::vector<ChapterData>> chapters;
        std::optional<std::vector<ChapterParamData>> chapterParams;

        QV_JSON(ChapterDataSave, chapters, chapterParams)
    };

    // The main snapshot record, file "chapterPause".
    class ChapterPauseData {
        QV_TYPE_NAME("Game.MgrChapter.ChapterPauseData")

    public:
        class DataParam {
            QV_TYPE_NAME("Game.MgrChapter.ChapterPauseData.DataParam")

        public:
            int key = 0;
            int value = 0;

            QV_JSON(DataParam, key, value)
        };

        class DataStrParam {
            QV_TYPE_NAME("Game.MgrChapter.ChapterPauseData.DataStrParam")

        public:
            std::string key;
            int value = 0;

            QV_JSON(DataStrParam, key, value)
        };

        class RoomData {
            QV_TYPE_NAME("Game.MgrChapter.ChapterPauseData.RoomData")

        public:
            std::optional<std::vector<DataParam>> roomParams;
            std::optional<std::vector<DataStrParam>> roomStrParams;
            bool outDoorOpen = false;

            QV_JSON(RoomData, roomParams, roomStrParams, outDoorOpen)
        };

        int chapterId = 0;
        uint32_t randSeed = 1;
        // Stages completed: also the 0-based index of the current stage.
        int missionCompleteAmount = 0;
        int missionTemplateAmount = 0;
        int missionConfigIndex = 0;
        int bestMissionCompleteAmount = 0;
        uint32_t missionRandSeed = 1;
        // Rooms of the current stage already left.
        int roomCompleteAmount = 0;
        std::optional<std::vector<ChapterTemplate::RoomAppearCount>> roomAppears;
        std::optional<std::vector<std::string>> roomPrefabAppears;
        std::optional<std::vector<ChapterTemplate::StageBitCount>> stageBits;
        // Element i-1 describes room i; the current room's element is empty.
        std::optional<std::vector<RoomData>> roomDatas;
        std::optional<std::vector<DataParam>> missionParams;
        std::optional<std::vector<int>> playerIdList;
        std::optional<std::vector<std::string>> skillPathList;
        std::optional<std::vector<ExtraDropInstance>> lootDrops;
        std::optional<std::vector<DataStrParam>> dropLimits;
        std::optional<std::vector<ForceStageDrop>> forceStageDrops;
        int gameTimeCount = 0;
        std::optional<std::vector<int>> logicLogCount;
        // The current stage's switched-on bits; absent in snapshots of older versions.
        std::optional<std::vector<ChapterTemplate::StageBitCount>> missionStageBits;

        QV_JSON(ChapterPauseData, chapterId, randSeed, missionCompleteAmount, missionTemplateAmount,
            missionConfigIndex, bestMissionCompleteAmount, missionRandSeed, roomCompleteAmount, roomAppears,
            roomPrefabAppears, stageBits, roomDatas, missionParams, playerIdList, skillPathList, lootDrops, dropLimits,
            forceStageDrops, gameTimeCount, logicLogCount, missionStageBits)
    };

    // Hero health and the death and revive counts, file "chapterPauseTiny".
    class ChapterPauseTinyData {
        QV_TYPE_NAME("Game.MgrChapter.ChapterPauseTinyData")

    public:
        int heroDeadCount = 0;
        int reviveCount = 0;
        int reviveMissionCount = 0;
        // Element id-1: the health of hero id when in the squad, else 0.
        std::optional<std::vector<int>> playerHps;

        QV_JSON(ChapterPauseTinyData, heroDeadCount, reviveCount, reviveMissionCount, playerHps)
    };

    // Bought re-roll seeds and spent loot diamonds, file "chapterPauseSeedSelled".
    class ChapterPauseSeedSelledData {
        QV_TYPE_NAME("Game.MgrChapter.ChapterPauseSeedSelledData")

    public:
        class SeedSelledData {
            QV_TYPE_NAME("Game.MgrChapter.ChapterPauseSeedSelledData.SeedSelledData")

        public:
            std::string key;
            uint32_t seed = 0;

            QV_JSON(SeedSelledData, key, seed)
        };

        std::optional<std::vector<SeedSelledData>> seedSelled;
        int diamondUsed = 0;

        QV_JSON(ChapterPauseSeedSelledData, seedSelled, diamondUsed)
    };

    MgrChapter();

    int maxChapterId();
    // The tutorial chapter's completion function; 0 without its template.
    int guideChapterCompleteFuncId();

    // The stored objects themselves: callers must not change templates.
    const ChapterTemplate* GetChapterTemplate(int chapterId);
    // Null for the tutorial chapter, ids below 1 and chapters not opened.
    ChapterData* GetChapterData(int chapterId);
    bool IsChapterComplete(int chapterId);
    bool IsChapterNewGuide(int chapterId);
    void SetChapterNewGuide(int chapterId);
    // Creates (and selects) the record of a chapter without one; the caller marks the key dirty.
    ChapterData* OpenChapterData(int chapterId);
    void SetChapterMissionComplete(int chapterId, int missionCompleteAmount);
    int GetChapterParam(int paramKey);
    void SetChapterParam(int paramKey, int paramValue);
    // The largest c such that chapters 1 to c are all complete.
    int GetMaxCompleteChapter();

    static void DoLogChapterGameEnd();
    // End-of-run bookkeeping shared by wins and losses.
    static void ChapterComplete();
    static void ChapterCompleteAddExp(int completeMission);

    // Written at each room activation: the three files, the delayed commits and the progress commit.
    static void SaveChapterPauseData();
    static void SaveChapterPauseTinyData();
    static void SaveChapterPauseSeedSelledData();
    static void GatherChapterPauseData(ChapterPauseData& data);
    static void GatherChapterPauseTinyData(ChapterPauseTinyData& data);
    static void GatherChapterPauseSeedSelledData(ChapterPauseSeedSelledData& data);
    // The main record when its chapter exists with the same stage count and the record can be resumed.
    static std::optional<ChapterPauseData> LoadChapterPauseData();
    static std::optional<ChapterPauseTinyData> LoadChapterPauseTinyData();
    static std::optional<ChapterPauseSeedSelledData> LoadChapterPauseSeedSelledData();
    // Restores the run state, the room parameters, the squad and the loot of a snapshot.
    static void ApplyChapterPauseData(const ChapterPauseData& data);
    static void ClearChapterPauseData();

    const ChapterDataSave* dataSave() const { return _dataSave; }

private:
    // Set when a run's snapshot is deleted, until the next run writes its own.
    static inline bool _snapshotCleared = false;

    void _initChapterTemplate();
    void _initChapterData();

    std::unique_ptr<std::map<int, ChapterTemplate>> _chapterTmplMap;
    int _maxChapterId = 0;
    // Owned by the save store.
    ChapterDataSave* _dataSave = nullptr;
    // Parameter key to its position in chapterParams.
    std::map<int, size_t> _chapterParamMap;
};

} // namespace Game
