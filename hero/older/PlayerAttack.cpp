/*
 * Polls for enemies with a sphere check and switches the gun and the animator's attack flag
 * together, only when the answer changes.
 */
#include "hero/older/PlayerAttack.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "hero/older/BaseGun.h"

QV_REGISTER_TYPE(PlayerAttack)

void PlayerAttack::Awake() { _animator = gameObject()->GetComponentInChildren<Engine::Animator>(); }

void PlayerAttack::FixedUpdate()
{
    _checkStateTimeTick -= Engine::Time::fixedDeltaTime();
    if (_checkStateTimeTick > 0.0f) {
        return;
    }
    _checkStateTimeTick = 0.5f;
    Engine::Animator* anim = _animator.get();
    // A dead hero counts as not engaged, so the next check stops a gun that is still shooting.
    const bool dead = anim != nullptr && anim->GetBool("IsDead");
    const bool engaged = !dead && Engine::Physics::CheckSphere(transform()->position(), vigilanceRadius, enemyLayer);
    BaseGun* g = gun.get();
    // The gun's own flag is the state compared against, so without a gun the animator is left
    // alone too.
    if (g == nullptr || engaged == g->IsShooting()) {
        return;
    }
    if (engaged) {
        g->StartShoot();
    } else {
        g->StopShoot();
    }
    if (anim != nullptr) {
        anim->SetBool("IsAttack", engaged);
    }
}
