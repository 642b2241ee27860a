#pragma once
// The bulk dismantle page of the enhance popup: any number of unworn pieces, picked one by one
// or all of a hero's at once, dismantled together after a confirmation.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/EquipData.h"
#include "screens/campaign/equip/DismantleEquipList.h"
#include "screens/campaign/equip/DismantleStyle.h"
#include "screens/campaign/equip/EquipDismantleSelect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Game {

class EquipDismantleView : public Engine::Component {
    QV_COMPONENT(EquipDismantleView, Engine::Component, "Game.EquipDismantleView")
    QV_FIELDS(eqList, styles, btDismantle, nodeQualitySelect, nodeQualitySelectShowImage, resultPrefab)

public:
    Engine::Ref<DismantleEquipList> eqList;
    std::vector<DismantleStyle> styles;
    Engine::Ref<Engine::Button> btDismantle;
    Engine::Ref<EquipDismantleSelect> nodeQualitySelect;
    Engine::Ref<Engine::RectTransform> nodeQualitySelectShowImage;
    Engine::Ref<Engine::GameObject> resultPrefab;

    void DoDismantle();
    void DoSwitchQualitySelectShow();
    void DoSelectHero(int heroId);
    // The list cell's press: selects or unselects the piece.
    void OnToggleEquip(int equipId);
    // The confirmation's OK.
    void DoConfirmDismantle();

    void Awake() override;
    void Update() override;

    const std::map<int, std::shared_ptr<EquipData>>& selectEquips() const { return _selectEquips; }
    int64_t totalCoin() const { return _dismantleTotalCoin; }
    int64_t totalIron() const { return _dismantleTotalIron; }

private:
    void _add(const std::shared_ptr<EquipData>& piece);
    void _changed();

    std::map<int, std::shared_ptr<EquipData>> _selectEquips;
    int64_t _dismantleTotalCoin = 0;
    int64_t _dismantleTotalIron = 0;
    bool _dismantleDirty = true;
};

} // namespace Game
