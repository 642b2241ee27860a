/*
 * Adds a whole amount to the owner's drop tally at the start and subtracts that stored amount at
 * the end.
 */
#include "skill/kind/BuffDropValueEnhance.h"

#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffDropValueEnhance::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    _addedValue = TruncInt(value);
    owner.ChangeDropValueEnhance(TruncInt(tmpl.param), _addedValue);
}

void BuffDropValueEnhance::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        // The key is read from the template again; only the amount is remembered.
        owner->ChangeDropValueEnhance(TruncInt(_buffTmpl->param), -_addedValue);
    }
}

} // namespace Skill
