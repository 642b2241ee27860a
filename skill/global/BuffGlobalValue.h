#pragma once
// Adds its value to a run-wide number under the template's key while it lives.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffGlobalValue : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    // What was added: a stack or an enhancement may re-value the buff meanwhile.
    float _addedValue = 0.0f;
};

} // namespace Skill
