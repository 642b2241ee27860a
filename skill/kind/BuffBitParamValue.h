#pragma once
// The template's bits OR-ed into the type's param while the buff lives (bits above the 24th are dropped at the end).
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffBitParamValue : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;
};

} // namespace Skill
