#pragma once
// Damage to an enemy owner every `param` logic ms while the buff lives; on a hero it ticks and
// does nothing. It stops by itself once the owner's object is gone.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffBurning : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    bool _onBurn();

    Utility::TimerBase::TimerInfoPtr _burnTimer;
};

} // namespace Skill
