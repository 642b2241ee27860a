#pragma once
// The virtualised list of the fuse page: unworn then worn pieces that can still be fused, those
// whose cost the other pieces already cover marked and listed first. The dismantle list is the
// same grid over the unworn pieces only.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/EquipData.h"
#include "progression/MgrEquip.h"
#include "screens/campaign/equip/FuseBagEquipComp.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Game {

class FuseEquipList : public Engine::Component {
    QV_COMPONENT(FuseEquipList, Engine::Component, "Game.FuseEquipList")
    QV_FIELDS(eqList, eqCompPrefab, eqCompWidth, eqCompHeight, fuseDotEffectPrefab)

public:
    using IdFunc = std::function<void(int equipId)>;
    using IdPredicate = std::function<bool(int equipId)>;

    struct Entry {
        std::shared_ptr<EquipData> data;
        const MgrEquip::EquipTemplate* tmpl = nullptr;
        bool worn = false;
    };

    Engine::Ref<Engine::ScrollRect> eqList;
    // Carries a FuseBagEquipComp.
    Engine::Ref<Engine::GameObject> eqCompPrefab;
    float eqCompWidth = 160.0f;
    float eqCompHeight = 180.0f;
    Engine::Ref<Engine::GameObject> fuseDotEffectPrefab;

    IdFunc onClickEquipFunc;
    IdPredicate isSelectedFunc;
    IdPredicate isCanSelectFunc;
    IdPredicate isCanShowFunc;

    // Lays the cells out again with the same list.
    void DoUpdateEquipList();
    // Drops the list so that the next pass builds it again.
    void ResetEquipsList();
    // None before the first build.
    const std::optional<std::vector<Entry>>& GetShowEquipList() const { return _showEquipList; }
    const std::set<int>& canFuseEquips() const { return _canFuseEquips; }
    const std::vector<Engine::Ref<FuseBagEquipComp>>& bagEqComps() const { return _bagEqComps; }

    void FixedUpdate() override;

    // The order both lists share; `wornFirst` puts worn pieces first at equal quality.
    static bool CommonOrder(const Entry& a, const Entry& b, bool wornFirst);

protected:
    // Fills _showEquipList (and the marks).
    virtual void _build();
    std::vector<Entry> _unwornShown() const;

    std::optional<std::vector<Entry>> _showEquipList;
    std::set<int> _canFuseEquips;

private:
    void _setContentHeight(int rows);

    int _showStartIndex = -1;
    int _showEndIndex = -1;
    int _totalIndex = -1;
    int _showIndexWidth = 1;
    int _showIndexHeight = 0;
    std::vector<Engine::Ref<FuseBagEquipComp>> _bagEqComps;
};

} // namespace Game
