#pragma once
// The face of an equipment piece: drawn as the equipment reward is, named by its template.
#include "screens/economy/card/ICardRandResult.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game {

class CardEquip : public ICardRandResult {
    QV_COMPONENT(CardEquip, ICardRandResult, "Game.CardEquip")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag)

public:
    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;

    void Awake() override;
    void DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt) override;
    // Nothing without its equipment template: the card stays empty.
    void DoTakeResult() override;

    bool hasTemplate() const { return _hasTemplate; }

private:
    int _equipTmplId = 0;
    int _equipQuality = 1;
    bool _hasTemplate = false;
};

} // namespace Game
