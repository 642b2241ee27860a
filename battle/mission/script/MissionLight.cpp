/*
 * Awake fills the empty material slots with the closed material, remembers the slot, and starts a
 * repeating check. When the parameter matches, the check puts the open material into the
 * remembered slots. The timer ends on the tick after that, or with the component.
 */
#include "battle/mission/script/MissionLight.h"

#include "battle/mission/MissionManager.h"
#include "battle/mission/script/ScriptCheck.h"

namespace Mission {

QV_REGISTER_TYPE(MissionLight)

void MissionLight::Awake()
{
    // The empty slots of a renderer are the ones the light owns: they start closed.
    for (MatrialReplace& entry : replaceRenders) {
        Engine::MeshRenderer* renderer = entry.render.get();
        if (renderer == nullptr) {
            continue;
        }
        std::vector<Engine::Ref<Engine::Material>>& list = renderer->sharedMaterials;
        for (size_t i = 0; i < list.size(); ++i) {
            // For a list of one set material followed by one empty slot, index 1 is stored, and
            // slot 0 keeps its material throughout.
            if (list[i].get() == nullptr) {
                list[i] = entry.closeMatrial;
                entry.replaceMatrialIndex = static_cast<int>(i);
            }
        }
    }
    if (_checkTimer == nullptr) {
        _checkTimer = StartScriptCheck(this, CheckInterval, CheckInterval, [this] { _check(); });
    }
}

void MissionLight::OnDestroy() { StopScriptCheck(_checkTimer); }

void MissionLight::_check()
{
    if (triggered) {
        StopScriptCheck(_checkTimer);
        return;
    }
    if (MissionManager::getInstance()->GetMissionParam(missionParam) != missionParamValue) {
        return;
    }
    for (const MatrialReplace& entry : replaceRenders) {
        Engine::MeshRenderer* renderer = entry.render.get();
        // The sign test comes first because -1 cast to size_t would be a huge number. The size
        // test covers a list that has become shorter since Awake.
        if (renderer != nullptr && entry.replaceMatrialIndex >= 0 &&
            static_cast<size_t>(entry.replaceMatrialIndex) < renderer->sharedMaterials.size()) {
            renderer->sharedMaterials[static_cast<size_t>(entry.replaceMatrialIndex)] = entry.openMatrial;
        }
    }
    triggered = true;
}

} // namespace Mission
