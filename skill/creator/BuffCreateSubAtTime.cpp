/*
 * Subscribes itself to one trigger time of its owner from start to end, and hands each trigger's
 * target to the iterator.
 */
#include "skill/creator/BuffCreateSubAtTime.h"

namespace Skill {

BuffCreateSubAtTime::BuffCreateSubAtTime(TriggerFunc triggerFunc, BuffOwner::TriggerBuffTime triggerTime)
    : BuffCreateSub(triggerFunc)
    , _triggerTime(triggerTime)
{
}

void BuffCreateSubAtTime::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffCreateSub::Initialize(tmpl, owner);
    // The creator must already be held by a shared pointer here.
    owner.AddBuffTrigger(_triggerTime, shared_from_this());
}

void BuffCreateSubAtTime::OnUnInitialize()
{
    BuffCreateSub::OnUnInitialize();
    if (BuffOwner* owner = getOwner()) {
        owner->RemoveBuffTrigger(_triggerTime, *this);
    }
}

void BuffCreateSubAtTime::OnTrigger(BuffOwner* target)
{
    // A trigger after the owner is gone does nothing.
    if (BuffOwner* owner = getOwner()) {
        _runTrigger(target, *owner);
    }
}

} // namespace Skill
