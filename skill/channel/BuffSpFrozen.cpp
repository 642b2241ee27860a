/*
 * Supplies the frozen channel's parameter and gates new freezes by a cool-down. The two are
 * linked: reading the parameter is what notices the end of a freeze and sets the time IsCanEffect
 * checks.
 */
#include "skill/channel/BuffSpFrozen.h"

#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/TruncInt.h"
#include "skill/channel/BuffSpRegister.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

QV_REGISTER_TYPE(BuffSpFrozen)

void BuffSpFrozen::Awake()
{
    RegisterSpParameter<BuffSpFrozen>(*this, BuffSpEffect::BuffSpecialDef::Def_Frozen,
        [](BuffSpFrozen& self, const BuffOwner& owner) { return self._readParameter(owner); });
}

float BuffSpFrozen::_readParameter(const BuffOwner& owner)
{
    if (_isDirty) {
        _isDirty = false;
        const int v = TruncInt(owner.GetBuffValue(BuffTmpl::Type_Frozen, 0.0f));
        // The cool-down counts from the read that sees the amount drop to 0: read at 10000 with
        // frozenCdTime 2000, it blocks until 12000.
        if (v != _speedParameter && v == 0 && _speedParameter > 0) {
            // The last freeze just ended.
            _cdEndTime = Game::GameLogicGlobal::getInstance()->timeCount + frozenCdTime;
        }
        _speedParameter = v;
    }
    return static_cast<float>(_speedParameter);
}

bool BuffSpFrozen::IsCanEffect()
{
    if (_cdEndTime <= 0) {
        return true;
    }
    if (Game::GameLogicGlobal::getInstance()->timeCount < _cdEndTime) {
        return false;
    }
    _cdEndTime = 0;
    return true;
}

} // namespace Skill
