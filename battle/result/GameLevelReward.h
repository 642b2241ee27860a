#pragma once
// The popup that hands over the diamond reward of the level the bar is leaving, plain or doubled
// after a rewarded video.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

#include <functional>

namespace Game {

class GameLevelReward : public Engine::Component {
    QV_COMPONENT(GameLevelReward, Engine::Component, "Game.GameLevelReward")
    QV_FIELDS(txtLevel, txtLevel2, txtDiamond, nodeDesc, txtDesc, nodeDouble)

public:
    Engine::Ref<Engine::Graphic> txtLevel;
    Engine::Ref<Engine::Graphic> txtLevel2;
    Engine::Ref<Engine::Graphic> txtDiamond;
    Engine::Ref<Engine::GameObject> nodeDesc;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::GameObject> nodeDouble;

    void DoShow(std::function<void()> cbFunc);
    // Both do nothing once the reward is no longer the pending one.
    void DoTake();
    void DoDoubleTake();

    int rewardLevel() const { return _rewardLevel; }

private:
    bool _isPending() const;
    void _finish();

    std::function<void()> _callbackFunc;
    int _rewardLevel = 0;
};

} // namespace Game
