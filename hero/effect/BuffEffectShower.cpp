#include "hero/effect/BuffEffectShower.h"

namespace Game {

QV_REGISTER_TYPE(BuffEffectShower)

void BuffEffectShower::Show(const Skill::Buff&) {}

} // namespace Game
