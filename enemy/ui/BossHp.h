#pragma once
// The screen bar of every boss on screen, fed by the registry's boss health groups, with a
// trailing bar that follows it down. It shows itself while groups exist.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "framework/timer/TimerBase.h"

class BossHp : public Engine::Component {
    QV_COMPONENT(BossHp, Engine::Component, "BossHp")
    QV_FIELDS(hpSlider, whiteSlider, whiteSpeed)

public:
    Engine::Ref<Engine::Slider> hpSlider;
    Engine::Ref<Engine::Slider> whiteSlider;
    float whiteSpeed = 1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool isShown() const { return _shown; }

private:
    // Every reading may retire one emptied group, so only the check and the refresh read.
    bool _onCheck();
    void _doUpdate();

    float _lastWhiteValue = 1.0f;
    bool _shown = false;
    Utility::TimerBase::TimerInfoPtr _timer;
};
