#pragma once
// A creator that waits for a trigger time on its owner and then creates its sub-buffs on the units
// its iterator chooses.
#include "skill/creator/BuffCreateSub.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

class BuffCreateSubAtTime : public BuffCreateSub {
public:
    BuffCreateSubAtTime(TriggerFunc triggerFunc, BuffOwner::TriggerBuffTime triggerTime);

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;
    void OnTrigger(BuffOwner* target) override;

    BuffOwner::TriggerBuffTime triggerTime() const { return _triggerTime; }

protected:
    void OnUnInitialize() override;

private:
    BuffOwner::TriggerBuffTime _triggerTime;
};

} // namespace Skill
