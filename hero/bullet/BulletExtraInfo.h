#pragma once
// The modifiers of one shot (pierce, rebound and redirect budgets, blast settings, accuracy and
// style), shared by every bullet of the shot and by what those bullets create. Pierce, redirect
// and blast-repeat counters are therefore per shot. Records come from BulletExtraInfoPool and
// are held through Ptr, which counts its holders and hands the record back when the last goes.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/PooledPtr.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class BulletExtraInfo {
public:
    // A row of "Config/Bullet/DamageReduction": entry k (from 1) is the share, out of 10000, taken
    // from a hit after the k-th pierce or redirect of the shot; later counts use the last entry.
    class DamageReductionTmpl {
        QV_TYPE_NAME("BulletExtraInfo.DamageReductionTmpl")

    public:
        int id = 0;
        std::optional<std::vector<int>> dmgReduction;
        QV_JSON(DamageReductionTmpl, id, dmgReduction)
    };

    class DamageReductionTmplCfg {
        QV_TYPE_NAME("BulletExtraInfo.DamageReductionTmplCfg")

    public:
        std::optional<std::vector<DamageReductionTmpl>> cfgs;
        QV_JSON(DamageReductionTmplCfg, cfgs)
    };

    // The shot's holder; empty is the shot without modifiers. Taken from BulletExtraInfoPool.
    using Ptr = Utility::PooledPtr<BulletExtraInfo>;

    int throwTickCount = 0;
    int throwAmount = 0;
    int throwDamageReductionId = 0;
    int reboundAmount = 0;
    int redirectTickCount = 0;
    int redirectAmount = 0;
    float redirectRadius = 6.0f;
    int redirectDamageReductionId = 0;
    int laserEnhance = 0;
    int boomEnhance = 0;
    int boomRepeatTimes = 0;
    int boomRepeatInterval = 0;
    int accuracy = 0;
    int style = 0;

    BulletExtraInfo() = default;
    // A record is shared, never copied: a copy would split the shot's budgets.
    BulletExtraInfo(const BulletExtraInfo&) = delete;
    BulletExtraInfo& operator=(const BulletExtraInfo&) = delete;

    static int SetCritical(int style) { return style | 1; }
    static int SetSuperCritical(int style) { return style | 2; }
    void SetSuperCritical() { style = SetSuperCritical(style); }

    // The row with that id, or null; the table loads on the first call and stays.
    static const DamageReductionTmpl* GetDamageReductionTmpl(int tmplId);
    // damage after the tickCount-th pierce or redirect; unchanged for count 0 or an unknown id.
    static void ApplyDamageReduction(int tmplId, int tickCount, float& damage);

private:
    static void _loadDamageReductionTmpl();

    static std::optional<std::map<int, DamageReductionTmpl>> _dmgReductionTmplMap;
};
