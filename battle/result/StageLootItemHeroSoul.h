#pragma once
// Hero souls in a loot cell: the count, the hero's quality frame, portrait and initial stars.
#include "battle/result/StageLootItem.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "screens/campaign/hero/HeroStar.h"

namespace Game {

class StageLootItemHeroSoul : public Engine::Component, public StageLootItem::IItem {
    QV_COMPONENT(StageLootItemHeroSoul, Engine::Component, "Game.StageLootItemHeroSoul")
    QV_FIELDS(txtValue, imgQuality, imgIcon, heroStar, flyNode)

public:
    Engine::Ref<Engine::Graphic> txtValue;
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::GameObject> flyNode;

    void Show(const ExtraDropInstance& inst) override;
    Engine::GameObject* GetFlyNode() override { return flyNode.get(); }
};

} // namespace Game
