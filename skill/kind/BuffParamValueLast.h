#pragma once
// The type's param set from the template while the buff lives; 0 once it ends, whatever other buff of the type is live.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffParamValueLast : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;
};

} // namespace Skill
