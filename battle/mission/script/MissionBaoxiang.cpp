/*
 * Opens in two stages: Update starts the opening animation once, and OnOpenEnd writes the result
 * parameter afterwards, so listeners learn of it only when the end event arrives.
 */
#include "battle/mission/script/MissionBaoxiang.h"

#include "battle/mission/MissionManager.h"
#include "engine/GameObject.h"

namespace Mission {

QV_REGISTER_TYPE(MissionBaoxiang)
QV_REGISTER_METHODS(MissionBaoxiang, OnOpenEnd)

void MissionBaoxiang::Awake() { _appear = gameObject()->GetComponent<MissionBaoxiangAppear>(); }

void MissionBaoxiang::Update()
{
    if (triggered) {
        return;
    }
    // With no appear component on the same object this gate is skipped, and the parameter alone
    // decides.
    if (const MissionBaoxiangAppear* appear = _appear.get(); appear != nullptr && !appear->isAppeared) {
        return;
    }
    if (MissionManager::getInstance()->GetMissionParam(openMissionParam) != openMissionParamValue) {
        return;
    }
    if (Engine::Animator* animator = _animator.get()) {
        animator->SetBool("IsOpen", true);
    }
    triggered = true;
}

void MissionBaoxiang::OnOpenEnd() { MissionManager::getInstance()->SetMissionParam(missionParam, missionParamValue); }

} // namespace Mission
