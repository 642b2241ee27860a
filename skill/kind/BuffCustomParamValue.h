#pragma once
// Adds the integer part of its value to the owner's custom param of the template's key while it lives.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffCustomParamValue : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    int _customKey = 0;
    // What was added: a stack or an enhancement may re-value the buff meanwhile.
    int _addedValue = 0;
};

} // namespace Skill
