/*
 * Treats the owner's number as a set of flags kept in a float: the start adds the template's bits
 * and the end takes them out.
 */
#include "skill/kind/BuffBitParamValue.h"

#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffBitParamValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    const int bits = TruncInt(tmpl.param) | TruncInt(owner.GetBuffParam(valueType, 0.0f));
    owner.SetBuffParam(valueType, static_cast<float>(bits));
}

void BuffBitParamValue::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        // The subtraction gives the complement within 24 bits: removing 5 from 7 is 7 & 16777210 =
        // 2.
        const int bits = TruncInt(owner->GetBuffParam(valueType, 0.0f)) & (16777215 - TruncInt(_buffTmpl->param));
        owner->SetBuffParam(valueType, static_cast<float>(bits));
    }
}

} // namespace Skill
