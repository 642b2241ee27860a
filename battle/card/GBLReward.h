#pragma once
// The chest reward screen: a short chest-opening sequence on real time, then two rows of rewards
// rolled from two drop tables. The normal row is free; paying takes the extra row with it.
#include "battle/choice/StageRandCost.h"
#include "battle/mission/MissionObject.h"
#include "battle/result/StageLootItem.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "progression/ExtraDropInstance.h"

#include <vector>

namespace Game {

class GBLReward : public MissionObject {
    QV_COMPONENT(GBLReward, MissionObject, "Game.GBLReward")
    QV_FIELDS(normalItems, extraItems, normalDropId, extraDropId, ndChest, ndUI, chestImage, chestBack, chestFront,
        extraRandCost)

public:
    static constexpr const char* ViewName = "GBLReward";

    std::vector<Engine::Ref<StageLootItem>> normalItems;
    std::vector<Engine::Ref<StageLootItem>> extraItems;
    int normalDropId = 0;
    int extraDropId = 0;
    Engine::Ref<Engine::GameObject> ndChest;
    Engine::Ref<Engine::GameObject> ndUI;
    // The closed chest.
    Engine::Ref<Engine::Image> chestImage;
    // The glow behind the chest and the burst when it opens.
    Engine::Ref<Engine::GameObject> chestBack;
    Engine::Ref<Engine::GameObject> chestFront;
    Engine::Ref<StageRandCost> extraRandCost;

    GBLReward();

    void Awake() override;
    void OnTriggered() override;

    // The free button.
    void DoTakeNormal();
    // The extra price's success.
    void DoTakeExtra();

    const std::vector<ExtraDropInstance>& normalDrops() const { return _normalDrops; }
    const std::vector<ExtraDropInstance>& extraDrops() const { return _extraDrops; }
    bool isChestPlaying() const { return _chestPlaying; }

private:
    static void _roll(int dropId, std::vector<ExtraDropInstance>& drops, const std::vector<Engine::Ref<StageLootItem>>& slots);
    static void _take(const std::vector<ExtraDropInstance>& drops, const std::vector<Engine::Ref<StageLootItem>>& slots);
    // Ends by itself when the screen goes.
    static Engine::Task<> _chestSequence(Engine::Ref<GBLReward> self);

    std::vector<ExtraDropInstance> _normalDrops;
    std::vector<ExtraDropInstance> _extraDrops;
    bool _isOpen = false;
    bool _chestPlaying = false;
};

} // namespace Game
