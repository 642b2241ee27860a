#include "skill/channel/BuffSpFrozen.h"

#include "enemy/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

QV_REGISTER_TYPE(BuffSpFrozen)

namespace {

// Adds the channel's parameter function to one brain's frozen slot.
template <class Brain>
void Register(BuffSpFrozen& self, Brain* brain, float (*read)(BuffSpFrozen&, const BuffOwner&))
{
    if (brain == nullptr || brain->bfSpEffect == nullptr) {
        return;
    }
    brain->bfSpEffect->AddSpParameterFunc(BuffSpEffect::BuffSpecialDef::Def_Frozen,
        [selfRef = Engine::Ref<BuffSpFrozen>(&self), brainRef = Engine::Ref<Brain>(brain), read] {
            BuffSpFrozen* alive = selfRef.get();
            Brain* b = brainRef.get();
            return (alive != nullptr && b != nullptr && b->buffOwner != nullptr) ? read(*alive, *b->buffOwner) : 0.0f;
        });
}

} // namespace

void BuffSpFrozen::Awake()
{
    const auto read = [](BuffSpFrozen& self, const BuffOwner& owner) { return self._readParameter(owner); };
    Register(*this, gameObject()->GetComponentInChildren<EnemyAttack>(true), read);
    Register(*this, gameObject()->GetComponentInChildren<EnemyAttackSkill>(true), read);
}

float BuffSpFrozen::_readParameter(const BuffOwner& owner)
{
    if (_isDirty) {
        _isDirty = false;
        const int v = TruncInt(owner.GetBuffValue(BuffTmpl::Type_Frozen, 0.0f));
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
