#pragma once
// The battle pass widget of the main page: the pass level and experience, a pointer while the
// pass's guide is due, and the way into the battle pass popup.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game {

class BattlePassShortView : public Engine::Component {
    QV_COMPONENT(BattlePassShortView, Engine::Component, "Game.BattlePassShortView")
    QV_FIELDS(txtLevel, sliderExp, activeNode, guideNode, viewPrefab)

public:
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Slider> sliderExp;
    Engine::Ref<Engine::RectTransform> activeNode;
    Engine::Ref<Engine::RectTransform> guideNode;
    Engine::Ref<Engine::GameObject> viewPrefab;

    void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void _draw();

    float _activeCheckTick = 0.0f;
    MgrData::ListenerId _listener{};
};

} // namespace Game
