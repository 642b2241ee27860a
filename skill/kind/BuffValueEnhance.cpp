#include "skill/kind/BuffValueEnhance.h"

#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffValueEnhance::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    owner.ChangeBuffValueEnhance(TruncInt(tmpl.param), TruncInt(value));
}

void BuffValueEnhance::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        owner->ChangeBuffValueEnhance(TruncInt(_buffTmpl->param), -TruncInt(value));
    }
}

} // namespace Skill
