#pragma once
// Sets the type's param from the template; the param keeps its last written value after the buff
// ends.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffParamValue : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;
};

} // namespace Skill
