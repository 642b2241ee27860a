#pragma once
// The daily sign-in: one reward per refresh day, day after day through numbered turn tables
// ("Config/DailySign/0", "/1", ...). Signing a turn's last day moves on to the next turn; when
// no table exists for the turn reached, signing ends. A missed day is not made up.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"
#include "progression/gift/DropShow.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrDailySign : public Utility::Singleton<MgrDailySign> {
    QV_TYPE_NAME("Game.MgrDailySign")

public:
    class DailySignTemplate {
    public:
        // Set at load: the day within the turn (position + 1) and the turn.
        int32_t id = 0;
        int32_t turnId = 0;
        std::string name;
        ExtraDropParam drop;
        std::optional<std::vector<DropShow>> shows;
        QV_JSON(DailySignTemplate, id, turnId, name, drop, shows)
    };

    class DailySignConfig {
    public:
        std::optional<std::vector<DailySignTemplate>> tmpls;
        QV_JSON(DailySignConfig, tmpls)
    };

    class DataDailySign {
    public:
        int32_t tmplTurnId = 0;
        int32_t signDayCount = 0;
        int32_t signRefreshTime = 0;
        QV_JSON(DataDailySign, tmplTurnId, signDayCount, signRefreshTime)
    };

    static constexpr const char* DataSaveTag = "data/dailysign";
    static constexpr const char* ConfigPathFormat = "Config/DailySign/{0}";

    DataDailySign* dataDailySign();
    // A turn's table; a missing one is tried again on the next call.
    const DailySignConfig* GetDailySignTemplate(int32_t turnId);
    // Signs the next day; null when today is signed or signing has ended.
    const DailySignTemplate* DoSign();

private:
    friend class Utility::Singleton<MgrDailySign>;
    MgrDailySign() = default;

    void _initTmpl(int32_t turnId);
    DataDailySign* _initData();

    std::map<int32_t, DailySignConfig> _dailySignCfgMap;
    // Owned by the save store.
    DataDailySign* _dataDailySign = nullptr;
};

} // namespace Game
