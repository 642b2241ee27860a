#pragma once
// The fuse page of the enhance popup: a main piece and the cost pieces its rule asks for; a fuse
// raises the main piece's quality by one and consumes the others.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "screens/campaign/equip/FuseComp.h"
#include "screens/campaign/equip/FuseEquipList.h"

#include <optional>
#include <vector>

namespace Game {

class FuseView : public Engine::Component {
    QV_COMPONENT(FuseView, Engine::Component, "Game.FuseView")
    QV_FIELDS(eqList, eqComps, btFuse, resultPrefab)

public:
    Engine::Ref<FuseEquipList> eqList;
    // Slot 0 the main piece, slot k + 1 the piece of cost entry k.
    std::vector<Engine::Ref<FuseComp>> eqComps;
    Engine::Ref<Engine::Button> btFuse;
    Engine::Ref<Engine::GameObject> resultPrefab;

    void DoFuse();
    void DoUnselect(int compIdx);
    // A press on a list cell.
    void OnSelectEquip(int equipId);
    // The slot a press on the piece would fill, if any.
    std::optional<size_t> Placement(int equipId) const;
    // The piece's rule at its quality when this page has a slot for each of its cost pieces;
    // a rule that asks for more is refused, so that no piece is fused for less than it costs.
    const MgrEquip::EquipFuseTemplate::FuseQualityTemplate* RuleOf(int equipId) const;

    void Awake() override;

private:
    FuseComp* _slot(size_t index) const;
    const MgrEquip::EquipFuseTemplate::FuseQualityTemplate* _mainRule() const;
    void _clearSlots();
    void _updateFuseButton();
    void _relayout();
    // Every piece of the selection still exists and fits; a stale one is dropped from the slots.
    bool _checkSelection();
};

} // namespace Game
