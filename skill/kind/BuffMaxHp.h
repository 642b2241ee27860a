#pragma once
// Extra maximum health as a fraction of the hero's base maximum: the hero gains the added maximum as health, and keeps its health ratio when the buff ends.
#include "skill/buff/BuffValue.h"

namespace Skill {

class BuffMaxHp : public BuffValue {
public:
    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;
};

} // namespace Skill
