/*
 * Start rolls once: a failed roll destroys the object, a passed one hides the animator's object
 * and subscribes to its DoAppear event. OnTriggered brings that object back and plays the
 * animation. The flag isAppeared turns true only when the event arrives, not when the animation
 * starts.
 */
#include "battle/mission/script/MissionBaoxiangAppear.h"

#include "engine/GameObject.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"

namespace Mission {

QV_REGISTER_TYPE(MissionBaoxiangAppear)

void MissionBaoxiangAppear::Start()
{
    // Replaces the mission object's own start: the roll decides whether it checks at all.
    const int roll = Game::GameLogicGlobal::getInstance()->rand->Range(1, ProbabilityScale);
    // A chance of 25000000 keeps the chest on a roll of 25000000 and drops it on 25000001. The
    // lowest roll is 1, so a chance of 0 fails.
    if (appearProbability < roll) {
        DoDisable();
        Engine::Destroy(gameObject());
        return;
    }
    if (_checkTimer == nullptr) {
        DnEnable();
    }
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    isAppeared = false;
    if (Engine::Animator* animator = _animator.get()) {
        animator->gameObject()->SetActive(false);
        const Engine::Ref<MissionBaoxiangAppear> self(this);
        Utility::GameCustomEvent::GetGameCustomEvent(animator->gameObject())->RegisterEvent("DoAppear", [self] {
            if (MissionBaoxiangAppear* chest = self.get()) {
                chest->isAppeared = true;
                chest->effects.Play();
            }
        });
    }
}

void MissionBaoxiangAppear::OnTriggered()
{
    Game::MissionObject::OnTriggered();
    if (Engine::Animator* animator = _animator.get()) {
        animator->SetBool("IsAppear", true);
        animator->gameObject()->SetActive(true);
        animator->Play("appear", -1, 0.0f);
        animator->Update(0.0f);
    }
}

} // namespace Mission
