#pragma once
// The hero filter of the bulk dismantle page: one row per hero that listed pieces are bound to;
// selecting a hero selects all of that hero's pieces.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "screens/campaign/equip/EquipDismantleSelectComp.h"
#include "screens/campaign/equip/FuseEquipList.h"

#include <functional>
#include <vector>

namespace Game {

class EquipDismantleSelect : public Engine::Component {
    QV_COMPONENT(EquipDismantleSelect, Engine::Component, "Game.EquipDismantleSelect")
    QV_FIELDS(selectList, selectCompPrefab)

public:
    Engine::Ref<Engine::ScrollRect> selectList;
    // Carries an EquipDismantleSelectComp.
    Engine::Ref<Engine::GameObject> selectCompPrefab;
    std::function<void(int heroId)> onSelectHeroFunc;

    // Hides the panel when it is up or there is no list; otherwise shows it for the list.
    void SwitchVisible(const std::vector<FuseEquipList::Entry>* showEquipList);

    void Awake() override;

    const std::vector<Engine::Ref<EquipDismantleSelectComp>>& selCompList() const { return _selCompList; }

private:
    void _fill(const std::vector<FuseEquipList::Entry>& list);

    Engine::Vector2 _oriSize{0.0f, 0.0f};
    std::vector<Engine::Ref<EquipDismantleSelectComp>> _selCompList;
    std::vector<bool> _isHeroSelected;
};

} // namespace Game
