/*
 * Declares the equipment widget that a loot cell finds among its prefab's components through IItem
 * and fills by calling Show.
 */
#pragma once
// An equipment piece in a loot cell: quality frame, half-quality mark and icon.
#include "battle/result/StageLootItem.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game {

class StageLootItemEquip : public Engine::Component, public StageLootItem::IItem {
    QV_COMPONENT(StageLootItemEquip, Engine::Component, "Game.StageLootItemEquip")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, flyNode)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    // Active while the quality's qualityHigh is above 0; its sprite is that number's "half"
    // variant.
    Engine::Ref<Engine::Image> imgQualityHigh;
    // May be left unset; Show then skips the tag.
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::GameObject> flyNode;

    void Show(const ExtraDropInstance& inst) override;
    Engine::GameObject* GetFlyNode() override { return flyNode.get(); }
};

} // namespace Game
