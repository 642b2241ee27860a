/*
 * Shows one hero's MP on a slider and switches a highlight by polling that MP. On reaching the
 * maximum, Update creates the highlight and colours the head; on dropping below it, Update plays
 * the closing animation, and OnHighLightEnd then greys the head and destroys the highlight.
 * SetPlayerId must come first, since Update does nothing without a hero.
 */
#include "battle/ui/PlayerMp.h"

#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"

#include <string>

QV_REGISTER_TYPE(PlayerMp)
QV_REGISTER_METHODS(PlayerMp, OnHighLightEnd)

void PlayerMp::Awake()
{
    _animaHighLightClose = gameObject()->GetComponent<Engine::Animator>();
    if (Engine::Animator* anim = _animaHighLightClose.get()) {
        anim->SetEnabled(false);
    }
}

void PlayerMp::SetPlayerId(int playerId)
{
    _playerId = playerId;
    const PlayerManager::Players& players = PlayerManager::getInstance()->GetPlayers();
    // Ids start at 1; one outside the list leaves no hero, so Update stays idle.
    _playerInfo = playerId >= 1 && static_cast<size_t>(playerId) <= players.size()
        ? players[static_cast<size_t>(playerId - 1)]
        : nullptr;
    _showIcon(false);
}

void PlayerMp::_showIcon(bool coloured)
{
    Utility::GameUI::SetSprite(icon.get(),
        std::string(coloured ? "UIHead/touxiang0" : "UIHead/huitouxiang0") + std::to_string(_playerId));
}

void PlayerMp::Update()
{
    const Game::PlayerInfo* info = _playerInfo.get();
    if (info == nullptr) {
        return;
    }
    if (Engine::Slider* bar = slider.get()) {
        bar->SetValue(static_cast<float>(info->mp));
    }
    if (info->mp < Game::GameLogicGlobal::maxMp) {
        // The flag makes the animation start once per drop. If MP fills up again before the
        // animation ends, the old highlight still exists and is removed first; the next Update
        // creates a new one.
        if (!_isHighLightClose) {
            _isHighLightClose = true;
            if (Engine::Animator* anim = _animaHighLightClose.get()) {
                anim->Play("PlayerMpUse", 0, 0.0f);
                anim->SetEnabled(true);
            }
        }
    } else if (_highLight.get() == nullptr) {
        if (const Engine::GameObject* tmpl = highLightPrefab.get()) {
            _highLight = Game::MainCanvas::GameInstantiate(tmpl, transform());
        }
        _isHighLightClose = false;
        _showIcon(true);
    }
}

void PlayerMp::OnHighLightEnd()
{
    if (!_isHighLightClose) {
        return;
    }
    _showIcon(false);
    if (Engine::GameObject* hl = _highLight.get()) {
        Engine::Destroy(hl);
    }
    _highLight = nullptr;
}
