#include "skill/channel/BuffSpMoveSpeed.h"

#include "enemy/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

QV_REGISTER_TYPE(BuffSpMoveSpeed)

namespace {

template <class Brain>
void Register(BuffSpMoveSpeed& self, Brain* brain, float (*read)(BuffSpMoveSpeed&, const BuffOwner&))
{
    if (brain == nullptr || brain->bfSpEffect == nullptr) {
        return;
    }
    brain->bfSpEffect->AddSpParameterFunc(BuffSpEffect::BuffSpecialDef::Def_MoveSpeed,
        [selfRef = Engine::Ref<BuffSpMoveSpeed>(&self), brainRef = Engine::Ref<Brain>(brain), read] {
            BuffSpMoveSpeed* alive = selfRef.get();
            Brain* b = brainRef.get();
            return (alive != nullptr && b != nullptr && b->buffOwner != nullptr) ? read(*alive, *b->buffOwner) : 0.0f;
        });
}

} // namespace

void BuffSpMoveSpeed::Awake()
{
    const auto read = [](BuffSpMoveSpeed& self, const BuffOwner& owner) { return self._readParameter(owner); };
    Register(*this, gameObject()->GetComponentInChildren<EnemyAttack>(true), read);
    Register(*this, gameObject()->GetComponentInChildren<EnemyAttackSkill>(true), read);
}

float BuffSpMoveSpeed::_readParameter(const BuffOwner& owner)
{
    if (_isDirty) {
        _isDirty = false;
        _speedParameter = owner.GetBuffValue(BuffTmpl::Type_MoveSpeed, 1.0f);
    }
    return _speedParameter;
}

} // namespace Skill
