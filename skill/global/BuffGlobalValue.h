#pragma once
// Adds its value to a run-wide number under the template's key while it lives.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffGlobalValue : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;
};

} // namespace Skill
