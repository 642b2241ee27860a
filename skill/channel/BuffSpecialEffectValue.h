#pragma once
// A frozen or move-speed value buff that marks its enemy's channel dirty when it starts and ends.
#include "skill/buff/BuffValue.h"
#include "skill/channel/BuffSpEffect.h"

namespace Skill {

class BuffSpecialEffectValue : public BuffValue {
public:
    explicit BuffSpecialEffectValue(BuffSpEffect::BuffSpecialDef typeDef) : _typeDef(typeDef) {}

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    BuffSpEffect::BuffSpecialDef _typeDef;
};

} // namespace Skill
