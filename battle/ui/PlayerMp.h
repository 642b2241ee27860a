#pragma once
// One hero's MP widget in the row of MP bars: the hero's own MP, its head (grey until the MP is
// full) and a highlight while it is full.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace Game {
class PlayerInfo;
} // namespace Game

class PlayerMp : public Engine::Component {
    QV_COMPONENT(PlayerMp, Engine::Component, "PlayerMp")

public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> highLightPrefab;
    QV_FIELDS(slider, icon, highLightPrefab)

    void Awake() override;
    void Update() override;

    void SetPlayerId(int playerId);
    // The end of the "PlayerMpUse" animation.
    void OnHighLightEnd();

    int playerId() const { return _playerId; }
    bool hasHighLight() const { return _highLight.get() != nullptr; }
    bool isHighLightClose() const { return _isHighLightClose; }

private:
    void _showIcon(bool coloured);

    int _playerId = 0;
    std::shared_ptr<Game::PlayerInfo> _playerInfo;
    Engine::Ref<Engine::GameObject> _highLight;
    bool _isHighLightClose = false;
    Engine::Ref<Engine::Animator> _animaHighLightClose;
};
