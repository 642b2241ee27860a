/*
 * Shows and hides the marker through its own CanvasGroup and pulses imageEffect while it is shown.
 * The group's alpha doubles as the shown flag: OnShow sets it to exactly 1 and restarts the pulse,
 * and Update does nothing at any other value.
 */
#include "enemy/appear/EnemyAppearUI.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>

QV_REGISTER_TYPE(EnemyAppearUI)

void EnemyAppearUI::Awake()
{
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) {
        group = gameObject()->AddComponent<Engine::CanvasGroup>();
    }
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
}

void EnemyAppearUI::OnShow()
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (Engine::CanvasGroup* image = imageEffect.get()) {
        image->alpha = 0.0f;
    }
    _effectTimeTick = 0.0f;
}

void EnemyAppearUI::OnHide()
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void EnemyAppearUI::Update()
{
    const Engine::CanvasGroup* group = _canvasGroup.get();
    // The period check also protects the division below.
    if (group == nullptr || group->alpha != 1.0f || imageEffectTime <= 0.0f) {
        return;
    }
    _effectTimeTick += Engine::Time::deltaTime();
    if (_effectTimeTick > imageEffectTime) {
        _effectTimeTick -= imageEffectTime;
    }
    if (Engine::CanvasGroup* image = imageEffect.get()) {
        // A triangle wave from 0 up to 1 and back. With a period of 2, times 0, 0.5, 1 and 1.5
        // give 0, 0.5, 1 and 0.5.
        image->alpha = 1.0f - std::fabs(2.0f * _effectTimeTick / imageEffectTime - 1.0f);
    }
}
