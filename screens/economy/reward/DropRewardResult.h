#pragma once
// The shared popup that presents rewards already granted. Closing it flies coins, diamonds and
// action points from their widgets into the counters.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "progression/ExtraDropInstance.h"
#include "screens/economy/reward/IDropRewardComp.h"
#include "screens/economy/reward/RewardPosition.h"

#include <functional>
#include <vector>

namespace Game {

class DropRewardResult : public Engine::Component {
    QV_COMPONENT(DropRewardResult, Engine::Component, "Game.DropRewardResult")
    QV_FIELDS(bg, rewardPositions, nodeReward, rwdPrefabs)

public:
    using IDropRewardComp = Game::IDropRewardComp;
    static constexpr const char* ViewName = "DropRewardResult";
    static constexpr const char* PrefabPath = "Drop/DropRewardResult";

    Engine::Ref<Engine::RectTransform> bg;
    std::vector<RewardPosition> rewardPositions;
    Engine::Ref<Engine::RectTransform> nodeReward;
    // Index: reward type - 1; an entry may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> rwdPrefabs;

    // useDelayShow: the flies hold the amounts back themselves; false when the caller holds them.
    static void Show(const std::vector<ExtraDropInstance>& dropList, bool useDelayShow);
    // Rewards already credited: under a main canvas the counters hold their amounts back until the
    // popup's flies land; with none (a purchase delivered at boot) nothing is held and nothing shown.
    static void ShowGranted(const std::vector<ExtraDropInstance>& granted);
    void Show(const std::vector<ExtraDropInstance>& dropList, std::function<void()> closeFunc, bool useDelayShow);
    void DoClose();

    void Awake() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& dropCompList() const { return _dropCompList; }
    const std::vector<ExtraDropInstance>& dropList() const { return _dropList; }

    // Lays the rewards out in the set closest to their count; rewards beyond its slots or without
    // a widget template stay out. Returns the widgets made, in list order.
    static std::vector<Engine::GameObject*> LayOut(const std::vector<ExtraDropInstance>& dropList,
        const std::vector<RewardPosition>& positions, const std::vector<Engine::Ref<Engine::GameObject>>& prefabs,
        Engine::RectTransform* node, Engine::RectTransform* background, Engine::Vector2 oriBgSize,
        const std::function<IDropRewardComp::ClickFunc(const ExtraDropInstance&)>& clickFor);
    static IDropRewardComp* FindComp(Engine::GameObject* obj);
    // The popup from its template: through the view stack (closeFunc then destroys that view),
    // else under the main canvas; null when neither or no template.
    static Engine::GameObject* CreatePopup(const char* prefabPath, const char* viewName, std::function<void()>& closeFunc);

private:
    Engine::Vector2 _oriBgSize{0.0f, 0.0f};
    std::function<void()> _closeFunc;
    bool _useDelayShow = false;
    std::vector<ExtraDropInstance> _dropList;
    std::vector<Engine::Ref<Engine::GameObject>> _dropCompList;
};

} // namespace Game
