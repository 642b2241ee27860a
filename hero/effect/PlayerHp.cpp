/*
 * Each Update reads the health from one of two sources, the older hero logic if it is set and
 * otherwise the PlayerCtrl, and drives slider, trailing bar and text from it. Visibility goes
 * through the canvas group's alpha, so the object stays active and Update keeps running while the
 * bar is hidden.
 */
#include "hero/effect/PlayerHp.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/older/player/PlayerLogic.h"

QV_REGISTER_TYPE(PlayerHp)

void PlayerHp::Awake()
{
    _slider = gameObject()->GetComponent<Engine::Slider>();
    _canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        // A bar over a hero never takes a touch from the stick.
        group->interactable = false;
        group->blocksRaycasts = false;
        group->alpha = alwaysShow ? 1.0f : 0.0f;
    }
}

bool PlayerHp::isShown() const
{
    const Engine::CanvasGroup* group = _canvasGroup.get();
    return group != nullptr && group->alpha > 0.0f;
}

void PlayerHp::_show(bool shown)
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->alpha = shown ? 1.0f : 0.0f;
    }
}

void PlayerHp::_showOld(const Player::PlayerLogic& old)
{
    // alwaysShow has no say on this path: full health hides the bar.
    if (old.info.health >= old.info.maxHealth) {
        _show(false);
        return;
    }
    _show(true);
    if (Engine::Slider* slider = _slider.get()) {
        slider->SetMaxValue(old.info.maxHealth);
        slider->SetValue(old.info.health);
    }
}

void PlayerHp::Update()
{
    if (const Player::PlayerLogic* old = pLogic.get()) {
        _showOld(*old);
        return;
    }
    const Game::PlayerCtrl* ctrl = playerCtrl.get();
    const Game::PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
    if (info == nullptr) {
        return;
    }
    const int32_t maxHp = info->GetMaxHp();
    // Also keeps the ratio below from dividing by zero.
    if (maxHp <= 0) {
        _show(false);
        return;
    }
    // Followed while the bar is hidden too, so that the first hit eases down from full.
    const float r = static_cast<float>(info->hp) / static_cast<float>(maxHp);
    // Starting from 0, the first update jumps straight to the current ratio. After a drop from 1
    // to 0.6, a 0.02 s frame at whiteSpeed 1 gives 1 - 0.4 * 0.02 = 0.992.
    if (r > _lastWhiteValue) {
        _lastWhiteValue = r;
    } else {
        _lastWhiteValue += (r - _lastWhiteValue) * Engine::Time::deltaTime() * whiteSpeed;
    }
    // A dead hero's bar is hidden even with alwaysShow set.
    if (info->hp <= 0 || (!alwaysShow && info->hp >= maxHp)) {
        _show(false);
        return;
    }
    _show(true);
    if (Engine::Slider* slider = _slider.get()) {
        slider->SetMaxValue(static_cast<float>(maxHp));
        slider->SetValue(static_cast<float>(info->hp));
    }
    // _shownHp starts empty, so the first visible update writes the text whatever the health is.
    if (_shownHp != info->hp) {
        _shownHp = info->hp;
        Utility::GameUI::SetText(textHp.get(), "{0}", info->hp);
    }
    if (Engine::Slider* white = whiteSlider.get()) {
        // The trailing value is a ratio, so it is scaled to this slider's own maximum.
        white->SetValue(_lastWhiteValue * white->maxValue);
    }
}
