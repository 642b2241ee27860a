#pragma once
// The templates a skill lists, with two levels of sub-templates below them. A sub-template may
// compute its param, value and lifetime from the owner that creates it; the third level creates
// nothing of its own.
#include "skill/buff/BuffTmpl.h"
#include "skill/buff/IBuffTmplSub.h"

#include <memory>
#include <vector>

namespace Skill {

class BuffOwner;

class BuffTmplData : public BuffTmpl, public IBuffTmplSub {
public:
    enum class BuffCaculateTypeDef : int {
        Type_None = 0,
        Type_Attack = 1,
        Type_MaxHp = 2,
        Type_KillDamage = 3,
        Type_GlobalValue = 4,
        Type_BuffCustomParam = 5,
    };

    class BuffTmplSubData : public BuffTmpl {
    public:
        BuffCaculateTypeDef caculateParamType = BuffCaculateTypeDef::Type_None;
        int caculateParamKey = 0;
        float caculateParamParam = 0.0f;
        BuffCaculateTypeDef caculateValueType = BuffCaculateTypeDef::Type_None;
        int caculateValueKey = 0;
        float caculateValueParam = 0.0f;
        BuffCaculateTypeDef caculateLastTimeType = BuffCaculateTypeDef::Type_None;
        int caculateLastTimeKey = 0;
        float caculateLastTimeParam = 0.0f;

        // The computed numbers come from the creating owner; 0 keeps the template's own.
        float CaculateParam(const BuffOwner* owner) const;
        float CaculateValue(const BuffOwner* owner) const;
        int CaculateLastTime(const BuffOwner* owner) const;
        bool HasCaculate() const;
        // A copy holding the numbers computed for one creation, pointing back at this template.
        std::unique_ptr<BuffTmpl> MakeCaculated(const BuffOwner* owner) const;

        QV_JSON(BuffTmplSubData, QV_BUFF_TMPL_FIELDS, caculateParamType, caculateParamKey, caculateParamParam,
            caculateValueType, caculateValueKey, caculateValueParam, caculateLastTimeType, caculateLastTimeKey,
            caculateLastTimeParam)
    };

    class BuffTmplSubData1 : public BuffTmplSubData, public IBuffTmplSub {
    public:
        int subCreateProbability = 0;
        std::vector<BuffTmplSubData> subs;

        const IBuffTmplSub* GetSubTmpl() const override { return this; }
        int GetSubCount() const override { return static_cast<int>(subs.size()); }
        const BuffTmpl& GetSub(int index) const override { return subs[static_cast<size_t>(index)]; }
        int GetCreateProbability() const override { return subCreateProbability; }

        QV_JSON(BuffTmplSubData1, QV_BUFF_TMPL_FIELDS, caculateParamType, caculateParamKey, caculateParamParam,
            caculateValueType, caculateValueKey, caculateValueParam, caculateLastTimeType, caculateLastTimeKey,
            caculateLastTimeParam, subCreateProbability, subs)
    };

    int subCreateProbability = 0;
    std::vector<BuffTmplSubData1> subs;

    const IBuffTmplSub* GetSubTmpl() const override { return this; }
    int GetSubCount() const override { return static_cast<int>(subs.size()); }
    const BuffTmpl& GetSub(int index) const override { return subs[static_cast<size_t>(index)]; }
    int GetCreateProbability() const override { return subCreateProbability; }

    // A chance out of 10000: 0 passes without a draw, else one draw from the run's generator.
    static bool CheckCreateProbability(int prob);

    QV_JSON(BuffTmplData, QV_BUFF_TMPL_FIELDS, subCreateProbability, subs)
};

} // namespace Skill
