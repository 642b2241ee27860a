/*
 * Declares the popup component, its prefab-bound nodes and the little state it keeps between
 * ticks. Awake fills the hero list and Update refreshes the rest, so the nodes bound here are
 * drawn by polling rather than by events.
 */
#pragma once
// The patrol popup: time patrolled, the coin and experience rates, the rewards collected so far,
// the heroes with their patrol star bonuses, and the take and fast-patrol buttons.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/patrol/PatrolViewRewardComp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/ExtraDropInstance.h"

#include <cstdint>
#include <vector>

namespace Game {

class PatrolView : public Engine::Component {
    QV_COMPONENT(PatrolView, Engine::Component, "Game.PatrolView")
    QV_FIELDS(txtTime, txtCoin, txtExp, rewardList, rewardCompPrefab, starHintPrefab, starHintRect, heroList,
        heroCompPrefab, heroCompGrayPrefab, nodeTake, nodeCantTake, txtNextTakeTime, nodeFastTake, nodeFastCantTake,
        fastTakePrefab)

public:
    static constexpr const char* ViewName = "PatrolView";

    Engine::Ref<Engine::Graphic> txtTime;
    Engine::Ref<Engine::Graphic> txtCoin;
    Engine::Ref<Engine::Graphic> txtExp;
    Engine::Ref<Engine::ScrollRect> rewardList;
    // Template for the cells in _rwdCompList; without it no new reward cells are made.
    Engine::Ref<Engine::GameObject> rewardCompPrefab;
    Engine::Ref<Engine::GameObject> starHintPrefab;
    Engine::Ref<Engine::RectTransform> starHintRect;
    Engine::Ref<Engine::ScrollRect> heroList;
    Engine::Ref<Engine::GameObject> heroCompPrefab;
    // Used for heroes the player does not own; heroCompPrefab serves the owned ones.
    Engine::Ref<Engine::GameObject> heroCompGrayPrefab;
    // Of nodeTake and nodeCantTake one is shown at a time, and the fast pair below works the same
    // way.
    Engine::Ref<Engine::RectTransform> nodeTake;
    Engine::Ref<Engine::RectTransform> nodeCantTake;
    Engine::Ref<Engine::Graphic> txtNextTakeTime;
    Engine::Ref<Engine::RectTransform> nodeFastTake;
    Engine::Ref<Engine::RectTransform> nodeFastCantTake;
    Engine::Ref<Engine::GameObject> fastTakePrefab;

    static void DoShow(const Engine::GameObject* prefab);
    void DoClose();
    void DoTakePatrol();
    void DoFastTakePatrol();
    void OnHintStarReward();

    void Awake() override;
    void Update() override;

    // Coin and experience first, each moved to the front in list order.
    static std::vector<ExtraDropInstance> OrderForShow(std::vector<ExtraDropInstance> list);

    const std::vector<Engine::Ref<PatrolViewRewardComp>>& rwdCompList() const { return _rwdCompList; }

private:
    void _update();
    void _showRewards();
    void _showHeroes();

    // Starts at 0 so that the first Update draws at once.
    float _timeTick = 0.0f;
    // Starts at -1, which no real calculation time should equal, so the first tick draws the
    // rewards.
    int32_t _lastShowCaculateTime = -1;
    // Cell i shows drop i; surplus cells are hidden and reused, not destroyed.
    std::vector<Engine::Ref<PatrolViewRewardComp>> _rwdCompList;
};

} // namespace Game
