/*
 * Adds a whole number to one of the owner's custom params at the start and takes the same number
 * back at the end.
 */
#include "skill/kind/BuffCustomParamValue.h"

#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffCustomParamValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    _customKey = TruncInt(tmpl.param);
    // A value of 2.7 adds 2, and later exactly 2 is subtracted.
    _addedValue = TruncInt(value);
    owner.ChangeCustomParam(_customKey, _addedValue);
}

void BuffCustomParamValue::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        owner->ChangeCustomParam(_customKey, -_addedValue);
    }
}

} // namespace Skill
