#pragma once
// The top of the battle display: the stage out of the chapter's stages, a row of dots around the
// current stage, the run's coins, the next-wave countdown of a timed-wave room and the pause
// button. Reward screens fly coin icons into its coin counter.
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/timer/TimerBase.h"

#include <string>
#include <vector>

namespace Game {

class StageTop : public Utility::SingletonBehaviour<StageTop> {
    QV_COMPONENT(StageTop, Utility::SingletonBehaviour<StageTop>, "Game.StageTop")

public:
    Engine::Ref<Engine::GameObject> dotPrefab;
    Engine::Ref<Engine::RectTransform> nodeDot;
    float dotWidth = 115.0f;
    Engine::Ref<Engine::Graphic> txtCoin;
    Engine::Ref<Engine::RectTransform> nodeCoin;
    // Its own format takes the stage and the stage count.
    Engine::Ref<Engine::Graphic> txtStage;
    Engine::Ref<Engine::Button> btPause;
    Engine::Ref<Engine::GameObject> pauseViewPrefab;
    Engine::Ref<Engine::RectTransform> nodeWave;
    // Its own format takes the wave and the wave count.
    Engine::Ref<Engine::Graphic> txtWave;
    // Takes the whole seconds left.
    std::string txtWaveTimeFormat = "{0}";
    std::vector<Engine::Ref<Engine::Graphic>> txtWaveTimes;
    Engine::Ref<Engine::Animator> waveTimeAnimator;
    QV_FIELDS(dotPrefab, nodeDot, dotWidth, txtCoin, nodeCoin, txtStage, btPause, pauseViewPrefab, nodeWave, txtWave,
        txtWaveTimeFormat, txtWaveTimes, waveTimeAnimator)

    static constexpr float FlyTime = 1.2f;

    void Start() override;
    void OnDestroy() override;

    // Bound to the pause button.
    void DoPause();
    // Flies an icon into the coin counter and destroys it; completes at once without a bar.
    static Engine::Task<> DoFlyToCoin(Engine::GameObject* flyObj);

    // The run loot's coins.
    static int RunCoins();

private:
    void _showDots();
    void _onWaveTimer();

    int _lastWave = 0;
    int _lastWaveTimeLeft = -1;
    Utility::TimerBase::TimerInfoPtr _coinTimer;
    Utility::TimerBase::TimerInfoPtr _waveTimer;
};

} // namespace Game
