/*
 * Offers static calls through which game code reports events as plain ids, names and amounts, so
 * that callers need not build event parameters themselves. An event passes as a name and a Json
 * object through _logEvent, whose flag says whether the common parameters are wanted. Two kinds of
 * state stand behind the calls: the DataLog counters, which belong to the save and are reached
 * through data(), and two static members that last as long as the process. Lookups by count key go
 * through an index kept beside the saved list, so the list and the index have to change together.
 */
#pragma once
// The game's analytics events: names, parameters and the four common parameters that describe
// the player, handed to the SDK facade. The counters behind them live in "data/log".
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "guide/MgrGuide.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class MgrLog : public Utility::Singleton<MgrLog> {
    QV_TYPE_NAME("Game.MgrLog")

public:
    class DataLog {
    public:
        // A count is saved as an entry of a list rather than of a map, which keeps the order of
        // first occurrence. Finding an entry by its key is the job of _logCountMap.
        class LogCount {
        public:
            std::string countKey;
            int countValue = 0;

            QV_JSON(LogCount, countKey, countValue)
        };

        // Zero is the value a new save starts from, for this and the next counter.
        int firstDeath = 0;
        int enterChapterCount = 0;
        // One per key, in the order the keys first occurred.
        std::optional<std::vector<LogCount>> counts;

        // This list binds the fields to their JSON names, so a new counter has to be added here as
        // well as declared.
        QV_JSON(DataLog, firstDeath, enterChapterCount, counts)
    };

    // Attack and maximum hit points by chapter. The row list is optional, so a config without the
    // list can be told from one whose list is empty.
    class LogChapterConquestConfig {
    public:
        class LCCInfo {
        public:
            int chapterId = 0;
            int attack = 0;
            int maxHp = 0;

            QV_JSON(LCCInfo, chapterId, attack, maxHp)
        };

        std::optional<std::vector<LCCInfo>> tmpls;

        QV_JSON(LogChapterConquestConfig, tmpls)
    };

    // The counters of existing players are stored under this tag; with another tag they would not
    // be found and counting would start again.
    static constexpr const char* DataSaveTag = "data/log";

    // These names are views of string literals, which live as long as the process, so they can be
    // passed on and kept without a copy.
    static constexpr std::string_view ParamGameDay = "ParamGameDay";
    static constexpr std::string_view ParamLogCount = "ParamLogCount";
    static constexpr std::string_view ParamMaxChapterId = "ParamMaxChapterId";
    static constexpr std::string_view ParamMaxStageId = "ParamMaxStageId";
    static constexpr std::string_view ParamA = "ParamA";
    static constexpr std::string_view ParamB = "ParamB";
    static constexpr std::string_view ParamC = "ParamC";
    static constexpr std::string_view ParamD = "ParamD";
    static constexpr std::string_view ParamE = "ParamE";
    static constexpr std::string_view ParamF = "ParamF";
    static constexpr std::string_view ParamG = "ParamG";
    static constexpr std::string_view ParamH = "ParamH";
    static constexpr std::string_view ParamI = "ParamI";
    static constexpr std::string_view ParamJ = "ParamJ";
    static constexpr std::string_view ParamK = "ParamK";

    static constexpr std::string_view GuideChapter_Room = "GuideChapter_Room";
    static constexpr std::string_view ChapterStage_Complete = "ChapterStage_Complete";
    // The placeholders are filled by position: the arguments 3 and 7 give
    // ChapterStage_Complete_3_7.
    static constexpr std::string_view ChapterStage_Complete_Format = "ChapterStage_Complete_{0}_{1}";
    static constexpr std::string_view ChapterStage_Start = "ChapterStage_Start";
    static constexpr std::string_view ChapterStage_Start_Format = "ChapterStage_Start_{0}_{1}";
    static constexpr std::string_view ChapterStage_GameEnd = "ChapterStage_GameEnd";
    static constexpr std::string_view Chapter_Conquest = "Chapter_Conquest";
    static constexpr std::string_view FirstDeath_ChapterStage = "FirstDeath_ChapterStage";
    static constexpr std::string_view Death_ChapterStage = "Death_ChapterStage";
    static constexpr std::string_view ChapterRoom_Hurt = "ChapterRoom_Hurt";
    static constexpr std::string_view MonsterWave_SkipTime = "MonsterWave_SkipTime";
    static constexpr std::string_view SkillSelect = "SkillSelect";
    static constexpr std::string_view AcPointConsume = "AcPointConsume";
    static constexpr std::string_view DiamondConsume = "DiamondConsume";
    static constexpr std::string_view Advertisement = "Advertisement";
    static constexpr std::string_view Payment = "Payment";
    static constexpr std::string_view HeroStar = "HeroStar";
    static constexpr std::string_view EquipFuse = "EquipFuse";
    static constexpr std::string_view EquipUpgrade = "EquipUpgrade";
    static constexpr std::string_view Technology_Upgrade = "Technology_Upgrade";
    static constexpr std::string_view LoginCurrencyCoin = "LoginCurrencyCoin";
    static constexpr std::string_view LoginCurrencyDiamond = "LoginCurrencyDiamond";
    // The argument 12 gives EnterChapter_12. The uppercase D is the .NET decimal specifier;
    // std::format knows the lowercase d, so this text does not suit it as it stands.
    static constexpr std::string_view EnterChapter_Format = "EnterChapter_{0:D}";
    // Unlike the names ending in _Format this one has no placeholder, so a varying part has to be
    // appended after the underscore.
    static constexpr std::string_view ChapterConquest_BattleCount = "ChapterConquest_BattleCount_";

    // Play-time thresholds in seconds of the run-end time bucket.
    static constexpr std::array<int, 18> ChapterStageGameEnd_ParamBColumn{
        300, 600, 660, 720, 780, 840, 900, 960, 1020, 1080, 1140, 1200, 1260, 1320, 1380, 1440, 1500, 1800};

    // Monster template names below: empty stands for no monster.
    static void LogChapterRoomComplete(int chapterId, int stageId, int roomId);
    // Has no room id among its arguments, unlike the call for a completed room.
    static void LogChapterRoomStart(int chapterId, int stageId);
    // result: 2 win, 1 lose, 0 exit, -1 abort.
    static void LogChapterStageGameEnd(int result);
    static void LogDeathChapterStage(
        int chapterId, int stageId, const std::string& roomTemplateName, const std::string& monsterTemplateName);
    static void LogChapterRoomHurt(const std::string& roomTemplateName, const std::string& monsterTemplateName, int hurtCount);
    static void LogMonsterWaveSkipTime(
        const std::string& roomTemplateName, const std::string& monsterTemplateName, int waveId, int skipTime);
    static void LogSkillSelect(const std::string& skillPath);
    static void LogAcPointConsume();
    static void LogDiamondConsume(const std::string& consumeType);
    static void LogAdvertisement(const std::string& placement);
    // MgrPayment calls this after the goods are granted and passes the current product id. Renamed
    // products are therefore reported under one id, and refused or duplicate orders do not get
    // this far.
    static void LogPayment(const std::string& payId);
    static void LogHeroStar(int heroId, int star);
    static void LogEquipFuse(int equipTmplId, int quality);
    static void LogEquipUpgrade(int equipTmplId, int quality, int level);
    static void LogTechnologyUpgrade();
    // Once per process.
    static void LogLoginCurrency();
    static void LogEnterChapter();
    // GuideTemplate is nested in MgrGuide and cannot be forward declared from outside, which is
    // why this header includes the whole of MgrGuide.h.
    static void LogGuide(const MgrGuide::GuideTemplate& tmpl);

    // Registers "data/log" on first use.
    DataLog& data();
    // An instance method, as it depends on the saved list and its index; the static calls have to
    // reach it through the singleton.
    int GetLogCount(const std::string& countKey);
    // A key seen for the first time needs both an entry at the end of counts and its position in
    // _logCountMap, or later lookups would miss it or hit another entry.
    void AddLogCount(const std::string& countKey);

private:
    // The number of thresholds the play time reaches, from the first up to the first above it.
    static int _gameEndTimeBucket(int gameTimeCount);
    // Changes the object it is given, in place.
    static void _addCommonParams(std::string_view eventName, Engine::Json& params);
    // Takes params by value, so parameters added on the way do not show up in an object the caller
    // still holds.
    static void _logEvent(std::string_view eventName, Engine::Json params, bool common);
    // The best chapter reached; it only grows within a process.
    static int _maxChapterId();

    // Owned by the save store.
    DataLog* _data = nullptr;
    // Held by value in the manager, not by the save store, so its contents go when the manager
    // does.
    DataLog _unsaved;
    // Count key to its position in counts.
    std::map<std::string, size_t, std::less<>> _logCountMap;

    // Not saved, so a restart clears it: the limit is one per process, not one per account.
    static inline bool _isLoginCurrencyLogged = false;
    // Starts at zero in each process. Keeping the larger of this and a new reading is what stops
    // the result from falling: with 5 cached, a reading of 3 still gives 5.
    static inline int _cacheMaxChapterId = 0;
};

} // namespace Game
