/*
 * Keeps the select popup's template references and its two callbacks, one for the choice and one
 * for closing. The static Show creates an instance and the member Show fills it, so callers
 * normally need only the static one.
 */
#pragma once
// The pick-one popup: rewards laid out as in the result popup; a press on one chooses it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "progression/ExtraDropInstance.h"
#include "screens/economy/reward/RewardPosition.h"

#include <functional>
#include <vector>

namespace Game {

class DropRewardSelect : public Engine::Component {
    QV_COMPONENT(DropRewardSelect, Engine::Component, "Game.DropRewardSelect")
    QV_FIELDS(bg, rewardPositions, nodeReward, rwdPrefabs)

public:
    using SelectFunc = std::function<void(const ExtraDropInstance&)>;
    static constexpr const char* ViewName = "DropRewardSelect";
    static constexpr const char* PrefabPath = "Drop/DropRewardSelect";

    Engine::Ref<Engine::RectTransform> bg;
    std::vector<RewardPosition> rewardPositions;
    Engine::Ref<Engine::RectTransform> nodeReward;
    // Index: reward type - 1; a reward whose entry is empty cannot be chosen, as it gets no
    // widget.
    std::vector<Engine::Ref<Engine::GameObject>> rwdPrefabs;

    static void Show(const std::vector<ExtraDropInstance>& dropList, SelectFunc selectFunc);
    void Show(const std::vector<ExtraDropInstance>& dropList, SelectFunc selectFunc, std::function<void()> closeFunc);
    void DoClose();

    void Awake() override;

private:
    void _onSelect(const ExtraDropInstance& drop);

    // Recorded in Awake; stays zero without bg, when there is nothing to resize.
    Engine::Vector2 _oriBgSize{0.0f, 0.0f};
    SelectFunc _selectFunc;
    // Empty when the popup is not in the view stack; DoClose then just destroys the object.
    std::function<void()> _closeFunc;
};

} // namespace Game
