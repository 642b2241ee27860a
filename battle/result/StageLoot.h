#pragma once
// The run's loot as a scrolling grid of reward cells on the win and lose views. It copies the
// loot when the view is created, leaving out what is not collected as an item, and fills only
// the cells on screen; at the first fill the cells appear one after another.
#include "battle/result/StageLootItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/ExtraDropInstance.h"

#include <vector>

namespace Game {

class StageLoot : public Engine::Component {
    QV_COMPONENT(StageLoot, Engine::Component, "Game.StageLoot")
    QV_FIELDS(itemList, itemPrefab, itemAppearInterval, itemWidth, itemHeight)

public:
    Engine::Ref<Engine::ScrollRect> itemList;
    Engine::Ref<Engine::GameObject> itemPrefab;
    // Milliseconds between the first appearances of consecutive cells.
    int itemAppearInterval = 100;
    float itemWidth = 200.0f;
    float itemHeight = 200.0f;

    void DoAppear() { _isAppeared = true; }

    void Awake() override;
    void Update() override;

    const std::vector<ExtraDropInstance>& lootDrops() const { return _lootDrops; }
    const std::vector<Engine::Ref<StageLootItem>>& cells() const { return _itemCompList; }

private:
    int _showIndexWidth = 1;
    int _showIndexHeight = 0;
    int _showStartIndex = -1;
    int _showEndIndex = -1;
    std::vector<Engine::Ref<StageLootItem>> _itemCompList;
    bool _isAppeared = false;
    bool _lootInited = false;
    std::vector<ExtraDropInstance> _lootDrops;
};

} // namespace Game
