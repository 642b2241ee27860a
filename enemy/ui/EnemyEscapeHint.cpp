/*
 * Shows one shared countdown for enemies about to escape. The static AddHint finds or creates the
 * hint, and a half-second check updates the text until the time is up or every listed enemy is
 * gone, then destroys the object.
 */
#include "enemy/ui/EnemyEscapeHint.h"

#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyEscapeHint)

void EnemyEscapeHint::AddHint(const Engine::GameObject* prefab, Engine::GameObject* enemy, int escapeTime)
{
    EnemyEscapeHint* hint = getInstance();
    if (hint == nullptr) {
        Game::MainCanvas* canvas = Game::MainCanvas::getInstance();
        if (canvas == nullptr || prefab == nullptr) {
            return;
        }
        Engine::GameObject* created = Game::MainCanvas::GameInstantiate(prefab, canvas->transform());
        hint = created != nullptr ? created->GetComponent<EnemyEscapeHint>() : nullptr;
        if (hint == nullptr) {
            return;
        }
    }
    // Added in the same call that creates the hint, because a check that finds the list empty
    // destroys it.
    hint->AddHint(enemy, escapeTime);
}

void EnemyEscapeHint::AddHint(Engine::GameObject* enemy, int escapeTime)
{
    // The first enemy sets the deadline, a moment on the logic clock; later ones join it and their
    // own times are ignored.
    if (_hintEnemys.empty()) {
        _escapeTime = escapeTime;
    }
    _hintEnemys.emplace_back(enemy);
}

void EnemyEscapeHint::Awake()
{
    Game::GameLogicGlobal* g = Game::GameLogicGlobal::getInstance();
    _timer = g->timer.AddConstTimer(g->timeCount, 500, [this](int time) { return _onCheck(time); }, true);
}

void EnemyEscapeHint::OnDestroy()
{
    if (_timer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
        _timer = nullptr;
    }
}

bool EnemyEscapeHint::_onCheck(int time)
{
    std::erase_if(_hintEnemys, [](const Engine::Ref<Engine::GameObject>& enemy) { return !enemy; });
    if (!_hintEnemys.empty() && time < _escapeTime) {
        // Whole seconds left, as the single argument of the text's own format.
        Utility::GameUI::SetText(txtTime.get(), std::nullopt, (_escapeTime - time) / 1000);
        return true;
    }
    // Cleared so that OnDestroy does not remove the timer whose callback is ending here.
    _timer = nullptr;
    Engine::Destroy(gameObject());
    return false;
}
