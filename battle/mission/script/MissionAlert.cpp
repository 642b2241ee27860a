/*
 * Polls a mission parameter every frame and reveals a panel that Awake has hidden, using the
 * canvas group's alpha as the shown state. Closing only sets a flag and applies the parameter
 * changes; the next Update destroys the object.
 */
#include "battle/mission/script/MissionAlert.h"

#include "battle/mission/MissionManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Mission {

QV_REGISTER_TYPE(MissionAlert)
QV_REGISTER_METHODS(MissionAlert, OnClose)

namespace {
void SetShown(Engine::CanvasGroup& group, bool shown)
{
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}
void SetCamera(const Engine::Ref<Engine::Camera>& camera, bool on)
{
    if (Engine::Camera* c = camera.get()) {
        c->SetEnabled(on);
    }
}
} // namespace

void MissionAlert::Awake()
{
    if (Engine::CanvasGroup* group = comp.get()) {
        SetShown(*group, false);
    }
    SetCamera(uiCamera, false);
}

bool MissionAlert::isShown() const
{
    const Engine::CanvasGroup* group = comp.get();
    return group != nullptr && group->alpha != 0.0f;
}

void MissionAlert::Update()
{
    if (triggered) {
        Engine::Destroy(gameObject());
        return;
    }
    Engine::CanvasGroup* group = comp.get();
    // A non-zero alpha means the panel is already up, so the sound starts once instead of on each
    // frame the parameter still matches. Without a canvas group nothing is shown or played.
    if (group == nullptr || group->alpha != 0.0f ||
        MissionManager::getInstance()->GetMissionParam(showMissionParam) != showMissionParamValue) {
        return;
    }
    SetShown(*group, true);
    SetCamera(uiCamera, true);
    if (Engine::AudioSource* audio = showAudio.get()) {
        audio->Play();
    }
}

void MissionAlert::OnClose()
{
    triggered = true;
    SetCamera(uiCamera, false);
    closeSetMissionParam.DoChange();
}

} // namespace Mission
