#pragma once
// Daily quotas of offers paid for by rewarded videos. Uses reset lazily, at the first query on a
// new refresh day. Uses taken in battle are held in memory ("delayed") until the run's next room
// snapshot writes them with CommitDailyAdv, so a quit before that drops them.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

#include <map>
#include <optional>
#include <vector>

namespace Game {

class MgrDailyAdv : public Utility::Singleton<MgrDailyAdv> {
    QV_TYPE_NAME("Game.MgrDailyAdv")

public:
    class DailyAdvTemplate {
    public:
        int id = 0;
        int dailyAmount = 0;
        QV_JSON(DailyAdvTemplate, id, dailyAmount)
    };

    class DailyAdvConfig {
    public:
        std::optional<std::vector<DailyAdvTemplate>> tmpls;
        QV_JSON(DailyAdvConfig, tmpls)
    };

    class DailyAdvData {
    public:
        int id = 0;
        int usedCount = 0;
        QV_JSON(DailyAdvData, id, usedCount)
    };

    class DailyAdvDataSave {
    public:
        // Unix second of the last daily reset; 0 in a fresh record.
        int refreshTime = 0;
        std::optional<std::vector<DailyAdvData>> usedDatas;
        QV_JSON(DailyAdvDataSave, refreshTime, usedDatas)
    };

    static constexpr const char* DataSaveTag = "data/dailyadv";
    static constexpr const char* ConfigPath = "Config/DailyAdv";

    const DailyAdvTemplate* GetDailyAdvTemplate(int id);
    // Uses left today; refreshes the day first when it changed. 0 for an unknown id.
    int GetDailyAdvAmount(int id);
    bool IsDailyAdvHasAmount(int id) { return GetDailyAdvAmount(id) > 0; }
    // Takes one use when one is left; delayCommit keeps it in memory until CommitDailyAdv.
    void CostDailyAdvAmount(int id, bool delayCommit);
    void CommitDailyAdv();

private:
    friend class Utility::Singleton<MgrDailyAdv>;
    MgrDailyAdv() = default;

    void _initData();
    void _addUsed(int id, int count);

    std::optional<std::map<int, DailyAdvTemplate>> _dailyAdvTmpls;
    // Owned by the save store.
    DailyAdvDataSave* _dataSave = nullptr;
    // Quota id to its record's position in usedDatas.
    Utility::OrderedMap<int, size_t> _usedAdvDatas;
    Utility::OrderedMap<int, int> _tempUsedAdv;
};

} // namespace Game
