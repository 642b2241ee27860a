/*
 * Drives the boss health bar from the registry's totals. A half-second logic timer shows or hides
 * the object, and Update refreshes the sliders while it is shown.
 */
#include "enemy/ui/BossHp.h"

#include "enemy/registry/EnemyController.h"
#include "enemy/ui/EnemyHp.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"

QV_REGISTER_TYPE(BossHp)

void BossHp::Start()
{
    Game::GameLogicGlobal* g = Game::GameLogicGlobal::getInstance();
    // The callback holds a bare this, so OnDestroy has to remove the timer.
    _timer = g->timer.AddConstTimer(g->timeCount, 500, [this](int) { return _onCheck(); }, true);
    // Hidden until boss groups exist; the check runs on the logic timer meanwhile.
    gameObject()->SetActive(false);
}

void BossHp::OnDestroy()
{
    if (_timer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
        _timer = nullptr;
    }
}

bool BossHp::_onCheck()
{
    EnemyController* registry = EnemyController::getInstance();
    // Stays 0 without a registry, which hides a bar that is showing.
    int maxHp = 0;
    if (registry != nullptr) {
        registry->GetBossHp(maxHp);
    }
    if (maxHp > 0 && !_shown) {
        _shown = true;
        gameObject()->SetActive(true);
        Game::MainCanvas::OnObjectDirty();
        // Filled at once, so the bar does not appear with old values.
        _doUpdate();
    } else if (maxHp <= 0 && _shown) {
        _shown = false;
        gameObject()->SetActive(false);
    }
    return true;
}

void BossHp::Update()
{
    if (_shown) {
        _doUpdate();
    }
}

void BossHp::_doUpdate()
{
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        return;
    }
    int maxHp = 0;
    const int hp = registry->GetBossHp(maxHp);
    if (hpSlider) {
        hpSlider->SetMaxValue(static_cast<float>(maxHp));
        hpSlider->SetValue(static_cast<float>(hp));
    }
    if (whiteSlider) {
        // The trail is kept as a fraction and scaled to the slider afterwards: 0.4 on a maximum of
        // 200 gives 80. A change of the maximum therefore does not disturb it.
        _lastWhiteValue = EnemyHp::TrailToward(_lastWhiteValue,
            EnemyHp::Fraction(static_cast<float>(hp), static_cast<float>(maxHp)), Engine::Time::deltaTime(), whiteSpeed);
        const float white = _lastWhiteValue * whiteSlider->maxValue;
        if (whiteSlider->value != white) {
            whiteSlider->SetValue(white);
        }
    }
}
