/*
 * Drives one enemy's health bar from the health info of the logic references that are set. Awake
 * finds the slider and canvas group on the same object and hides them, and Update passes the info
 * on each frame. At full health the slider and trail are left untouched, so the trail keeps its
 * last value until the next hit.
 */
#include "enemy/ui/EnemyHp.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

QV_REGISTER_TYPE(EnemyHp)

void EnemyHp::Awake()
{
    _slider = Engine::Ref<Engine::Slider>(gameObject()->GetComponent<Engine::Slider>());
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(gameObject()->GetComponent<Engine::CanvasGroup>());
    if (_canvasGroup) {
        _canvasGroup->alpha = 0.0f;
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
    }
}

float EnemyHp::Fraction(float health, float maxHealth)
{
    return maxHealth > 0.0f ? health / maxHealth : 0.0f;
}

float EnemyHp::TrailToward(float last, float fraction, float deltaTime, float speed)
{
    if (last < fraction) {
        return fraction;
    }
    // Closes the share deltaTime * speed of the gap: from 1.0 toward 0.5 with 0.1 s and speed 1
    // gives 0.95.
    return last + (fraction - last) * deltaTime * speed;
}

void EnemyHp::Update()
{
    if (eBossLogic) {
        _updateFrom(eBossLogic->info);
    }
    if (eLogic) {
        _updateFrom(eLogic->info);
    }
}

void EnemyHp::_updateFrom(const EnemyInfo& info)
{
    if (info.health >= info.maxHealth) {
        if (_canvasGroup && _canvasGroup->alpha == 1.0f) {
            _canvasGroup->alpha = 0.0f;
        }
        return;
    }
    if (_canvasGroup && _canvasGroup->alpha == 0.0f) {
        _canvasGroup->alpha = 1.0f;
    }
    if (_slider) {
        if (_slider->maxValue != info.maxHealth) {
            _slider->SetMaxValue(info.maxHealth);
        }
        if (_slider->value != info.health) {
            _slider->SetValue(info.health);
        }
    }
    if (whiteSlider) {
        _lastWhiteValue = TrailToward(_lastWhiteValue, Fraction(info.health, info.maxHealth), Engine::Time::deltaTime(),
            whiteSpeed);
        // The trail is kept as a fraction, so the white slider may have a range other than the
        // health slider's.
        const float white = _lastWhiteValue * whiteSlider->maxValue;
        if (whiteSlider->value != white) {
            whiteSlider->SetValue(white);
        }
    }
}
