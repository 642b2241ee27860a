/*
 * Writes the template's param under the buff's type at the start and overwrites it with 0 at the
 * end, without restoring an earlier value.
 */
#include "skill/kind/BuffParamValueLast.h"

#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffParamValueLast::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    owner.SetBuffParam(valueType, tmpl.param);
}

void BuffParamValueLast::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        owner->SetBuffParam(valueType, 0.0f);
    }
}

} // namespace Skill
