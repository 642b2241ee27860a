/*
 * Adds a whole amount to the owner's enhancement tally and sends the same amount negated at the
 * end; the owner then re-values the buffs listed under that key.
 */
#include "skill/kind/BuffValueEnhance.h"

#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffValueEnhance::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    _addedValue = TruncInt(value);
    owner.ChangeBuffValueEnhance(TruncInt(tmpl.param), _addedValue);
}

void BuffValueEnhance::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        owner->ChangeBuffValueEnhance(TruncInt(_buffTmpl->param), -_addedValue);
    }
}

} // namespace Skill
