/*
 * Supplies the move speed channel's parameter from the owner's buff value, cached in the component
 * between Dirty calls.
 */
#include "skill/channel/BuffSpMoveSpeed.h"

#include "skill/channel/BuffSpRegister.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

QV_REGISTER_TYPE(BuffSpMoveSpeed)

void BuffSpMoveSpeed::Awake()
{
    RegisterSpParameter<BuffSpMoveSpeed>(*this, BuffSpEffect::BuffSpecialDef::Def_MoveSpeed,
        [](BuffSpMoveSpeed& self, const BuffOwner& owner) { return self._readParameter(owner); });
}

float BuffSpMoveSpeed::_readParameter(const BuffOwner& owner)
{
    // Without a Dirty call the old speed is returned even if the owner's buffs have changed.
    if (_isDirty) {
        _isDirty = false;
        _speedParameter = owner.GetBuffValue(BuffTmpl::Type_MoveSpeed, 1.0f);
    }
    return _speedParameter;
}

} // namespace Skill
