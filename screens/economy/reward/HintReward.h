#pragma once
// The hint popover of a battle pass reward: its title and a row of display cells laid out by the
// slot set that fits the row count.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/reward/RewardPosition.h"

#include <vector>

namespace Game {

class HintReward : public Engine::Component {
    QV_COMPONENT(HintReward, Engine::Component, "Game.HintReward")
    QV_FIELDS(bg, rewardPositions, nodeReward, rwdPrefab, txtTitle)

public:
    Engine::Ref<Engine::RectTransform> bg;
    std::vector<RewardPosition> rewardPositions;
    Engine::Ref<Engine::RectTransform> nodeReward;
    Engine::Ref<Engine::GameObject> rwdPrefab;
    Engine::Ref<Engine::Graphic> txtTitle;

    void Awake() override;
    // Shown once, right after the hint is created.
    void Show(const MgrBattlePass::BattlePassReward& rwdTmpl);

private:
    Engine::Vector2 _oriBgSize{0.0f, 0.0f};
};

} // namespace Game
