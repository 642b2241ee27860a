/*
 * Each frame Update reads the pet's health through petCtrl, decides visibility, then feeds the
 * main slider, the text and the trailing slider. Hiding only sets the canvas group's alpha, so the
 * component keeps updating and can show itself again.
 */
#include "hero/pet/PetHp.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "hero/pet/PetCtrl.h"

QV_REGISTER_TYPE(PetHp)

void PetHp::Awake()
{
    _slider = gameObject()->GetComponent<Engine::Slider>();
    _canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
        group->alpha = alwaysShow ? 1.0f : 0.0f;
    }
}

bool PetHp::isShown() const
{
    const Engine::CanvasGroup* group = _canvasGroup.get();
    return group != nullptr && group->alpha > 0.0f;
}

void PetHp::_show(bool shown)
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->alpha = shown ? 1.0f : 0.0f;
    }
}

void PetHp::Update()
{
    const Game::PetCtrl* ctrl = petCtrl.get();
    if (ctrl == nullptr) {
        return;
    }
    const Game::PetData& info = ctrl->logic.info;
    const int32_t maxHp = info.GetMaxHp();
    // A full bar hides only when alwaysShow is off, while a dead pet or a maximum of zero hides it
    // regardless. Returning here also keeps the division below from meeting a zero maxHp.
    if (info.hp <= 0 || maxHp <= 0 || (!alwaysShow && info.hp >= maxHp)) {
        _show(false);
        return;
    }
    _show(true);
    if (Engine::Slider* slider = _slider.get()) {
        slider->SetMaxValue(static_cast<float>(maxHp));
        slider->SetValue(static_cast<float>(info.hp));
    }
    if (_shownHp != info.hp) {
        _shownHp = info.hp;
        Utility::GameUI::SetText(textHp.get(), "{0}", info.hp);
    }
    if (Engine::Slider* white = whiteSlider.get()) {
        const float r = static_cast<float>(info.hp) / static_cast<float>(maxHp);
        if (r > _lastWhiteValue) {
            _lastWhiteValue = r;
        } else {
            // Covers a share of the remaining gap: from 1.0 toward 0.5 with whiteSpeed 1 and a
            // 0.02 s frame it gives 0.99.
            _lastWhiteValue += (r - _lastWhiteValue) * Engine::Time::deltaTime() * whiteSpeed;
        }
        white->SetValue(_lastWhiteValue * white->maxValue);
    }
}
