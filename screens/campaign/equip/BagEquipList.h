#pragma once
// The hero screen's bag: a virtualised grid of every piece no hero wears. Only the visible rows
// get cells; the sorted chain of unworn pieces is sorted into the listed and greyed lists only as
// far as the window reaches, and the grid is measured again only when the count or a filter changes.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/BagEquipComp.h"

#include <functional>
#include <vector>

namespace Game {

class BagEquipList : public Engine::Component {
    QV_COMPONENT(BagEquipList, Engine::Component, "Game.BagEquipList")
    QV_FIELDS(eqList, eqCompPrefab, eqCompWidth, eqCompHeight)

public:
    using CanShowFunc = std::function<bool(const EquipData&)>;

    Engine::Ref<Engine::ScrollRect> eqList;
    // Carries a BagEquipComp.
    Engine::Ref<Engine::GameObject> eqCompPrefab;
    float eqCompWidth = 160.0f;
    float eqCompHeight = 180.0f;
    // The hero the bag serves (its template id), set by the hero screen.
    int hero = 0;

    void SetIsCanShowFunc(CanShowFunc func);
    void SetEquipSubType(int subType);
    int equipSubType() const { return _equipSubType; }

    void FixedUpdate() override;

    const std::vector<Engine::Ref<BagEquipComp>>& bagEqComps() const { return _bagEqComps; }
    size_t norCount() const { return _norEquips.size(); }
    size_t greyCount() const { return _greyEquips.size(); }

private:
    void _reset(bool external);
    BagEquipComp* _cell(size_t index);
    void _place(BagEquipComp* cell, int gridIndex) const;
    void _setContentHeight(int rows);

    CanShowFunc _isCanShowFunc;
    int _equipSubType = 0;
    int _showStartIndex = -1;
    int _showEndIndex = -1;
    int _totalIndex = -1;
    int _showIndexWidth = 1;
    int _showIndexHeight = 0;
    MgrEquipData::EquipInfo* _showEquipHead = nullptr;
    std::vector<MgrEquipData::EquipInfo*> _norEquips;
    std::vector<MgrEquipData::EquipInfo*> _greyEquips;
    std::vector<Engine::Ref<BagEquipComp>> _bagEqComps;
};

} // namespace Game
