#pragma once
// The drop engine's manager: the shared container of the current chapter's drop templates,
// the drop condition evaluations every roll uses, and the run loot ledger's merge index.
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class ExtraDropMgr : public Utility::Singleton<ExtraDropMgr> {
    QV_TYPE_NAME("Game.ExtraDropMgr")

public:
    using DropCondition = std::function<bool(const ExtraDropTemplate&, const ExtraDropTemplate::ConditionInfo&)>;

    ExtraDropMgr();

    ExtraDropContainer& container() { return _container; }

    void SetExtraDropTemplate(ExtraDropContainer::TemplatePtr tmpl) { _container.SetExtraDropTemplate(std::move(tmpl)); }
    ExtraDropContainer::TemplatePtr GetExtraDropTemplate(int tmplId) const { return _container.GetExtraDropTemplate(tmplId); }
    void SetExtraDropSupply(int tmplId, int supplyTmplId) { _container.SetExtraDropSupply(tmplId, supplyTmplId); }
    void Clear() { _container.Clear(); }
    // A chapter's run rolls its own drop rows only.
    void SetChapterTemplates(const std::vector<ExtraDropTemplate>& rows)
    {
        _container.Clear();
        for (const ExtraDropTemplate& row : rows) {
            _container.SetExtraDropTemplate(std::make_shared<ExtraDropTemplate>(row));
        }
    }

    // One evaluation per condition type.
    void SetDropCondition(int conditionType, DropCondition func);
    // Conditions without an evaluation hold; stops at the first that fails.
    bool IsDropConditionMatch(
        const std::optional<std::vector<ExtraDropTemplate::ConditionInfo>>& conditions, const ExtraDropTemplate& dropTmpl) const;

    static bool IsDropCanMerge(const ExtraDropInstance& drop);
    // Rebuilds the merge index from the run loot.
    static void InitGameLootDrop();
    // Adds a reward to the run loot, merged into a like one already there.
    static void DoGameDrop(int type, int paramA, int paramB, int paramC);

    // The run's diamond wallet: the loot's unspent diamonds are spent before the account's.
    static int GetRealDiamond();
    static bool IsDiamondEnough(int needDiamond) { return GetRealDiamond() >= needDiamond; }
    static int GetDiamondInLoot();
    static void CostDiamond(int needDiamond);

    // Credits one reward to the account.
    static void ApplyGameCommonDrop(const ExtraDropInstance& dpInst);
    // Credits the whole run loot at chapter end (coin with its bonuses, diamonds not spent)
    // and empties it.
    static void ApplyGameDrop();

private:
    // The loot's diamond record, or null.
    static const ExtraDropInstance* _lootDiamond();
    // The lowest health percentage among the active heroes, refreshed once per logic time.
    int _refreshWeakHeroHpPct();

    ExtraDropContainer _container;
    std::map<int, DropCondition> _dropConditionMap;
    // Merge key to the position of the first loot record with that key.
    std::map<std::string, size_t> _mergeLootDrop;
    int _lastWeakHeroHpPctTime = 0;
    int _weakHeroHpPct = 100;
};

} // namespace Game
