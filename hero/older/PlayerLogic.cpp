/*
 * Passes the death on to the animator and to the sink, which is stepped from the start and not
 * only after death.
 */
#include "hero/older/PlayerLogic.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "hero/older/BaseGun.h"

QV_REGISTER_TYPE(PlayerLogic)

void PlayerLogic::Awake() { _animator = gameObject()->GetComponent<Engine::Animator>(); }

void PlayerLogic::OnPlayerDead()
{
    // When PlayerAttack uses the same animator, this flag also ends its shooting.
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool("IsDead", true);
    }
}

void PlayerLogic::OnDeadTime() { _sink.OnDeadTime(gameObject()); }

void PlayerLogic::FixedUpdate() { _sink.Step(transform(), Engine::Time::fixedDeltaTime()); }
