/*
 * Plays the optional effect, then runs the variant's own OnBomb.
 */
#include "hero/bullet/BombEffect.h"

namespace Game {

QV_REGISTER_TYPE(BombEffect)

void BombEffect::DoBomb()
{
    if (bombEffect) {
        bombEffect->Play();
    }
    OnBomb();
}

} // namespace Game
