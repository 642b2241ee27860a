#pragma once
// The buff every kind derives from: its value type and value, and its lifetime on the logic clock.
#include "framework/timer/TimerBase.h"
#include "skill/buff/Buff.h"

namespace Skill {

class BuffValue : public Buff {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    Utility::TimerBase::TimerInfoPtr _lifeTimer;
};

} // namespace Skill
