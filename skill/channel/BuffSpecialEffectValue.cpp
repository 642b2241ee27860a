/*
 * The base step runs first at both start and end, so the channels are told to read again only
 * after it is done.
 */
#include "skill/channel/BuffSpecialEffectValue.h"

#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"

namespace Skill {

void BuffSpecialEffectValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    BuffUnit::ForEachSpEffect(owner, [&](BuffSpEffect& sp) { sp.Dirty(_typeDef); });
}

void BuffSpecialEffectValue::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    // An owner whose object is gone is left alone.
    if (const BuffOwner* owner = getOwner(); owner != nullptr && owner->gameObject) {
        BuffUnit::ForEachSpEffect(*owner, [&](BuffSpEffect& sp) { sp.Dirty(_typeDef); });
    }
}

} // namespace Skill
