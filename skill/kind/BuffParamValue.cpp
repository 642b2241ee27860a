/*
 * Writes the template's param under the buff's type at the start, replacing what an earlier buff
 * wrote there.
 */
#include "skill/kind/BuffParamValue.h"

#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffParamValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    owner.SetBuffParam(valueType, tmpl.param);
}

} // namespace Skill
