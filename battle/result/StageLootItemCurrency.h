#pragma once
// A currency amount in a loot cell; coins show the star and magic-power bonus apart.
#include "battle/result/StageLootItem.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class StageLootItemCurrency : public Engine::Component, public StageLootItem::IItem {
    QV_COMPONENT(StageLootItemCurrency, Engine::Component, "Game.StageLootItemCurrency")
    QV_FIELDS(txtValue, flyNode, txtValueAdd)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::GameObject> flyNode;
    Engine::Ref<Engine::Graphic> txtValueAdd;

    void Show(const ExtraDropInstance& inst) override;
    Engine::GameObject* GetFlyNode() override { return flyNode.get(); }
};

} // namespace Game
