#pragma once
// Raises the owner's value enhancement of a key (per mille) while it lives, re-valuing every buff under that key.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffValueEnhance : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    // What was added: a stack may re-value the buff meanwhile.
    int _addedValue = 0;
};

} // namespace Skill
