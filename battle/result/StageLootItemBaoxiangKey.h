#pragma once
// Chest keys in a loot cell: the count and the key kind's icon.
#include "battle/result/StageLootItem.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Game {

class StageLootItemBaoxiangKey : public Engine::Component, public StageLootItem::IItem {
    QV_COMPONENT(StageLootItemBaoxiangKey, Engine::Component, "Game.StageLootItemBaoxiangKey")
    QV_FIELDS(txtValue, imgIcon, flyNode)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::GameObject> flyNode;

    void Show(const ExtraDropInstance& inst) override;
    Engine::GameObject* GetFlyNode() override { return flyNode.get(); }
};

} // namespace Game
