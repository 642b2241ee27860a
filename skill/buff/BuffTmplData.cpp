/*
 * Turns a sub-template's authored numbers into those of one creation, using the creating owner.
 * MakeCaculated copies the template, fills param, value and lifetime through the shared Caculate
 * helper, and links the copy to its origin. CheckCreateProbability stands apart: it decides by a
 * draw from the run's shared generator.
 */
#include "skill/buff/BuffTmplData.h"

#include "framework/run/GameLogicGlobal.h"
#include "skill/global/BuffGlobalValueMgr.h"
#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

namespace {

// Exactly 0 counts as no result, so a formula cannot yield 0. With param 0.5, an owner value of
// 200 gives 100, while an owner value of 0 gives own.
float Caculate(const BuffOwner* owner, BuffTmplData::BuffCaculateTypeDef type, int key, float param, float own)
{
    using Def = BuffTmplData::BuffCaculateTypeDef;
    if (type == Def::Type_None) {
        return own;
    }
    float result = 0.0f;
    if (type == Def::Type_GlobalValue) {
        result = BuffGlobalValueMgr::getInstance()->GetEffectValue(TruncInt(param));
    } else {
        // An owner without a value function (boss brains) computes 0, which keeps the template's number.
        const float ownerValue = (owner != nullptr && owner->caculateOwnerValue)
            ? owner->caculateOwnerValue(static_cast<int>(type), key)
            : 0.0f;
        result = ownerValue * param;
    }
    return result == 0.0f ? own : result;
}

} // namespace

bool BuffTmplData::CheckCreateProbability(int prob)
{
    if (prob == 0) {
        return true;
    }
    const auto& rand = Game::GameLogicGlobal::getInstance()->rand;
    return prob >= rand->Range(1, 10000);
}

float BuffTmplData::BuffTmplSubData::CaculateParam(const BuffOwner* owner) const
{
    return Caculate(owner, caculateParamType, caculateParamKey, caculateParamParam, param);
}

float BuffTmplData::BuffTmplSubData::CaculateValue(const BuffOwner* owner) const
{
    return Caculate(owner, caculateValueType, caculateValueKey, caculateValueParam, value);
}

int BuffTmplData::BuffTmplSubData::CaculateLastTime(const BuffOwner* owner) const
{
    const float computed = Caculate(owner, caculateLastTimeType, caculateLastTimeKey, caculateLastTimeParam,
        static_cast<float>(lastTime));
    // Truncation can produce a new 0: a computed 0.4 becomes 0 and falls back to lastTime here, so
    // it does not turn into an unlimited lifetime.
    const int whole = TruncInt(computed);
    return whole == 0 ? lastTime : whole;
}

bool BuffTmplData::BuffTmplSubData::HasCaculate() const
{
    return caculateParamType != BuffCaculateTypeDef::Type_None || caculateValueType != BuffCaculateTypeDef::Type_None
        || caculateLastTimeType != BuffCaculateTypeDef::Type_None;
}

std::unique_ptr<BuffTmpl> BuffTmplData::BuffTmplSubData::MakeCaculated(const BuffOwner* owner) const
{
    // Copies only the BuffTmplSubData part. The subs of a BuffTmplSubData1 stay behind and are
    // reached through the origin, a raw pointer, so the authored template must outlive the copy.
    auto copy = std::make_unique<BuffTmplSubData>(*this);
    copy->param = CaculateParam(owner);
    copy->value = CaculateValue(owner);
    copy->lastTime = CaculateLastTime(owner);
    copy->SetOrigin(*this);
    return copy;
}

} // namespace Skill
