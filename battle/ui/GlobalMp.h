#pragma once
// The squad's shared MP gauge of a battle scene. It fills on the logic clock while some hero has
// a target; lifting the finger from the stick spends a full gauge on every hero's MP attack. The
// gauge widget floats in the world and follows the squad's centre.
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/timer/TimerBase.h"
#include "hero/camera/CameraShake.h"

#include <optional>
#include <vector>

namespace Game {

class GlobalMp : public Utility::SingletonBehaviour<GlobalMp> {
    QV_COMPONENT(GlobalMp, Utility::SingletonBehaviour<GlobalMp>, "Game.GlobalMp")

public:
    // MP grows only while some hero has an attack target.
    bool needAttackTarget = true;
    // Logic ms between gains.
    int mpAddInterval = 100;
    int mpAdd = 10;
    // Run-wide value (per mille of mpAdd) that raises the gain; 0 for none.
    int mpAddGlobalValueKey = 0;
    Engine::Ref<Engine::Slider> mpSlider;
    // Slider value at a full gauge.
    int mpSliderMaxValue = 0;
    Engine::Ref<Engine::GameObject> mpFullEffect;
    std::optional<GameShootEffect> mpFullEffects;
    float moveSpeed = 20.0f;
    // Vibrate the device on use.
    bool handheld = true;
    std::vector<CameraShake::ShakeInfo> shakes;
    int mp = 0;
    QV_FIELDS(needAttackTarget, mpAddInterval, mpAdd, mpAddGlobalValueKey, mpSlider, mpSliderMaxValue, mpFullEffect,
        mpFullEffects, moveSpeed, handheld, shakes, mp)

    bool IsCanUseMp() const;
    // Spends a full gauge on the squad's MP attacks; false while it cannot be used.
    bool TryUseMp();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool isMpFull() const { return _isMpFull; }

private:
    static bool _hasAttackTarget();
    void _onMpTimer();

    bool _isMpFull = false;
    Utility::TimerBase::TimerInfoPtr _mpTimer;
    // The squad as it was when the gauge was used, kept from one use to the next.
    std::vector<Engine::Ref<Engine::GameObject>> _heroes;
    bool _usingHeroes = false;
};

} // namespace Game
