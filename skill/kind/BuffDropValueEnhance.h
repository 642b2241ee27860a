#pragma once
// Raises the owner's drop enhancement of a key while it lives (the healing pickup reads it).
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffDropValueEnhance : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    // What was added: a stack may re-value the buff meanwhile.
    int _addedValue = 0;
};

} // namespace Skill
