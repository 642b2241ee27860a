#pragma once
// The fast-patrol popup: a fixed stretch of patrol rewards at once, for a rewarded video or for
// diamonds, a few times a day.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/patrol/PatrolViewRewardComp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class PatrolFastView : public Engine::Component {
    QV_COMPONENT(PatrolFastView, Engine::Component, "Game.PatrolFastView")
    QV_FIELDS(coinComp, expComp, nodeAdv, nodeDiamond, txtDiamondCost)

public:
    static constexpr const char* ViewName = "PatrolFastView";

    Engine::Ref<PatrolViewRewardComp> coinComp;
    Engine::Ref<PatrolViewRewardComp> expComp;
    Engine::Ref<Engine::RectTransform> nodeAdv;
    Engine::Ref<Engine::RectTransform> nodeDiamond;
    Engine::Ref<Engine::Graphic> txtDiamondCost;

    static void DoShow(const Engine::GameObject* prefab);
    void DoClose();
    void DoFastRewardByAdv();
    void DoFastRewardByDiamond();

    void Awake() override;
};

} // namespace Game
