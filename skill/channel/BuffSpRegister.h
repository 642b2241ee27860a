#pragma once
// How a channel component hands its parameter function to the channel sets of the enemy brains on
// its object (the monster brain's, then the boss brain's). The function reads through handles, so
// it gives 0 once the component or the brain is gone.
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

template <class Channel>
void RegisterSpParameter(Channel& channel, BuffSpEffect::BuffSpecialDef def, float (*read)(Channel&, const BuffOwner&))
{
    const auto add = [&](auto* brain) {
        using Brain = std::remove_pointer_t<decltype(brain)>;
        if (brain == nullptr || brain->bfSpEffect == nullptr) {
            return;
        }
        brain->bfSpEffect->AddSpParameterFunc(def,
            [self = Engine::Ref<Channel>(&channel), owner = Engine::Ref<Brain>(brain), read] {
                Channel* alive = self.get();
                Brain* b = owner.get();
                return (alive != nullptr && b != nullptr && b->buffOwner != nullptr) ? read(*alive, *b->buffOwner) : 0.0f;
            });
    };
    add(channel.gameObject()->template GetComponentInChildren<EnemyAttack>(true));
    add(channel.gameObject()->template GetComponentInChildren<EnemyAttackSkill>(true));
}

} // namespace Skill
