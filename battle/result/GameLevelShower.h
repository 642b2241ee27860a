#pragma once
// The account level with its experience bar. It scrolls from what it showed last (kept by the
// account root across views and scenes) to the real level and experience at a constant speed,
// stopping at each level whose diamond reward has not been taken until the player takes it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"

#include <functional>
#include <optional>

namespace Game {

class GameLevelShower : public Engine::Component {
    QV_COMPONENT(GameLevelShower, Engine::Component, "Game.GameLevelShower")
    QV_FIELDS(expBar, txtLevel, txtExp, scrollSpeed, upgradeEffect, isAutoScroll, hintPrefab, rewardPrefab)

public:
    Engine::Ref<Engine::Slider> expBar;
    Engine::Ref<Engine::Graphic> txtLevel;
    // Shown and whole-level experience as {0} and {1}.
    Engine::Ref<Engine::Graphic> txtExp;
    // Milliseconds to scroll one whole bar.
    int scrollSpeed = 10000;
    std::optional<GameShootEffect> upgradeEffect;
    // Follows the real values all the time (main scene); otherwise only after DoScroll.
    bool isAutoScroll = false;
    Engine::Ref<Engine::GameObject> hintPrefab;
    Engine::Ref<Engine::GameObject> rewardPrefab;

    // cbFunc runs once, when the real values are reached.
    void DoScroll(std::function<void()> cbFunc);
    // The bar's button: the level hint.
    void OnClick();

    void Awake() override;
    void Update() override;

    bool isScrolling() const { return _onScrolling; }
    Engine::GameObject* rewardView() const { return _rewardView.get(); }

private:
    void _show(int level, int exp, int maxExp);

    Engine::Ref<Engine::Animator> _animator;
    float _scrollTimeTick = 0.0f;
    bool _onScrolling = false;
    std::function<void()> _scrollCallback;
    Engine::Ref<Engine::GameObject> _rewardView;
};

} // namespace Game
