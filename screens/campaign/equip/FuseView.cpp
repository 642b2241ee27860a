/*
 * Lets the player pick a main piece and matching cost pieces from a list, then spends the costs to
 * raise the main piece by one quality. The selectEquipId of each slot holds the selection, with 0
 * for empty, and the list's callbacks read it to tell which pieces are selected or can be. A press
 * goes through OnSelectEquip, which asks Placement for a slot, fills it and updates the list. The
 * main slot must be filled first, since the rule that gives the other slots their meaning comes
 * from its piece. DoFuse tests the selection against the inventory again before it changes
 * anything.
 */
#include "screens/campaign/equip/FuseView.h"

#include "account/MgrLang.h"
#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipLook.h"
#include "screens/campaign/equip/FuseResult.h"

#include <memory>
#include <string>

namespace Game {

QV_REGISTER_TYPE(FuseView)
QV_REGISTER_METHODS(FuseView, DoFuse, DoUnselect)

using FuseRule = MgrEquip::EquipFuseTemplate::FuseQualityTemplate;

namespace {

// Goes from the piece's template to its fuse template and then to the entry for its present
// quality; a missing template at either step gives null. RuleOf adds the check against the page's
// slots.
const FuseRule* TableRuleOf(const EquipData& piece)
{
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(piece.tmplId);
    return tmpl != nullptr && tmpl->fuseTmpl != nullptr ? tmpl->fuseTmpl->GetFuseQualityTemplate(piece.quality)
                                                         : nullptr;
}

} // namespace

// Null stands both for an index past the end and for a slot that is not assigned, so callers need
// a single test.
FuseComp* FuseView::_slot(size_t index) const { return index < eqComps.size() ? eqComps[index].get() : nullptr; }

const FuseRule* FuseView::RuleOf(int equipId) const
{
    const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId);
    const FuseRule* rule = piece != nullptr ? TableRuleOf(*piece) : nullptr;
    if (rule == nullptr) {
        return nullptr;
    }
    // A rule with two entries needs slots 1 and 2 to exist. Methods that hold a rule from here
    // read _slot(k + 1) without a null test, and this loop is what allows that.
    for (size_t k = 0; k < rule->costEquips.size(); ++k) {
        if (_slot(k + 1) == nullptr) {
            return nullptr;
        }
    }
    return rule;
}

// Looked up afresh at each call, because the rule follows the main piece's quality, which DoFuse
// raises.
const FuseRule* FuseView::_mainRule() const
{
    const FuseComp* main = _slot(0);
    return main != nullptr ? RuleOf(main->selectEquipId) : nullptr;
}

void FuseView::Awake()
{
    if (FuseEquipList* list = eqList.get()) {
        Engine::Ref<FuseView> self(this);
        // The callbacks hold a Ref and test it at each call, so once the view is gone a press is
        // ignored and the questions are answered with false.
        list->onClickEquipFunc = [self](int id) {
            if (FuseView* v = self.get()) {
                v->OnSelectEquip(id);
            }
        };
        list->isSelectedFunc = [self](int id) {
            const FuseView* v = self.get();
            if (v == nullptr) {
                return false;
            }
            for (const auto& slot : v->eqComps) {
                if (slot.get() != nullptr && slot->selectEquipId == id) {
                    return true;
                }
            }
            return false;
        };
        // The answer depends on what the slots hold, so the list must be updated after a pick or
        // an unselect; _relayout does that.
        list->isCanSelectFunc = [self](int id) {
            const FuseView* v = self.get();
            return v != nullptr && v->Placement(id).has_value();
        };
        // Independent of the current selection: a piece whose rule is missing or asks for more
        // slots than the page has is not shown at all.
        list->isCanShowFunc = [self](int id) {
            const FuseView* v = self.get();
            return v != nullptr && v->RuleOf(id) != nullptr;
        };
    }
    _clearSlots();
    EquipLook::SetShown(btFuse.get(), false);
}

void FuseView::_clearSlots()
{
    // Slots are activated as well as emptied, since OnSelectEquip hides those that the main
    // piece's rule does not use.
    for (const auto& slot : eqComps) {
        if (FuseComp* s = slot.get()) {
            s->gameObject()->SetActive(true);
            s->ShowEmpty();
        }
    }
}

void FuseView::_relayout()
{
    if (FuseEquipList* list = eqList.get()) {
        list->DoUpdateEquipList();
    }
}

// Changes nothing, and serves both the list's selectable test and the press itself, so the two
// agree. While the main slot is empty, a piece with a usable rule goes there; afterwards only cost
// slots are offered.
std::optional<size_t> FuseView::Placement(int equipId) const
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const std::shared_ptr<EquipData> piece = inventory->GetEquipData(equipId);
    const FuseComp* main = _slot(0);
    if (piece == nullptr || main == nullptr) {
        return std::nullopt;
    }
    if (main->selectEquipId == 0) {
        return RuleOf(equipId) != nullptr ? std::optional<size_t>(0) : std::nullopt;
    }
    if (main->selectEquipId == equipId) {
        return std::nullopt;
    }
    const std::shared_ptr<EquipData> mainPiece = inventory->GetEquipData(main->selectEquipId);
    const FuseRule* rule = _mainRule();
    if (mainPiece == nullptr || rule == nullptr) {
        return std::nullopt;
    }
    std::optional<size_t> chosen;
    // The loop runs on after a slot is found, because a later one may already hold this piece.
    // With slot 1 empty and piece 7 in slot 2, k = 0 may choose slot 1, but k = 1 finds 7 and the
    // answer is none.
    for (size_t k = 0; k < rule->costEquips.size(); ++k) {
        const FuseComp* slot = _slot(k + 1);
        if (slot->selectEquipId == equipId || inventory->IsEquipToPlayer(*piece)) {
            return std::nullopt;
        }
        // The lowest empty slot whose cost entry fits is taken; an empty slot that asks for
        // something else is passed over.
        if (!chosen && slot->selectEquipId == 0 && FuseRule::IsEquipMatch(*mainPiece, *piece, rule->costEquips[k])) {
            chosen = k + 1;
        }
    }
    return chosen;
}

void FuseView::_updateFuseButton()
{
    const FuseRule* rule = _mainRule();
    bool complete = rule != nullptr;
    // Testing complete first ends the loop at the first empty slot and also keeps a null rule from
    // being read.
    for (size_t k = 0; complete && k < rule->costEquips.size(); ++k) {
        complete = _slot(k + 1)->selectEquipId > 0;
    }
    EquipLook::SetShown(btFuse.get(), complete);
}

void FuseView::OnSelectEquip(int equipId)
{
    // A second press on a chosen piece takes it back. This search has to come before Placement,
    // which refuses pieces that are already in a slot.
    for (size_t i = 0; i < eqComps.size(); ++i) {
        if (const FuseComp* slot = eqComps[i].get(); slot != nullptr && slot->selectEquipId == equipId) {
            DoUnselect(static_cast<int>(i));
            return;
        }
    }
    const std::optional<size_t> target = Placement(equipId);
    if (!target) {
        return;
    }
    // The slot is filled before _mainRule is called below, because that reads the piece from slot
    // 0.
    _slot(*target)->ShowEquip(equipId);
    if (*target == 0) {
        const std::shared_ptr<EquipData> mainPiece = MgrEquipData::getInstance()->GetEquipData(equipId);
        const FuseRule* rule = _mainRule();
        const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(mainPiece->tmplId);
        const size_t costs = rule != nullptr ? rule->costEquips.size() : 0;
        // A new main piece sets up the cost slots. With four slots and a rule of two entries,
        // slots 1 and 2 are shown empty with a hint and slot 3 is hidden.
        for (size_t i = 1; i < eqComps.size(); ++i) {
            FuseComp* slot = _slot(i);
            if (slot == nullptr) {
                continue;
            }
            if (i - 1 < costs) {
                slot->gameObject()->SetActive(true);
                slot->ShowEmpty();
                slot->ShowHint(rule->costEquips[i - 1] == FuseRule::Tp_TmplQuality ? tmpl : nullptr, mainPiece->quality);
            } else {
                slot->gameObject()->SetActive(false);
                // A hidden slot must not keep an id, or isSelectedFunc would go on reporting its
                // piece as selected.
                slot->selectEquipId = 0;
            }
        }
    }
    _updateFuseButton();
    _relayout();
}

// Does nothing for a negative index, a missing slot or an empty one. Slot 0 empties the whole
// page, because the cost pieces were matched against the main piece.
void FuseView::DoUnselect(int compIdx)
{
    FuseComp* slot = compIdx >= 0 ? _slot(static_cast<size_t>(compIdx)) : nullptr;
    if (slot == nullptr || slot->selectEquipId == 0) {
        return;
    }
    if (compIdx == 0) {
        _clearSlots();
    } else {
        slot->DoUnselect();
    }
    _relayout();
}

// Needs the main slot to exist, which DoFuse tests first. A lost main piece or rule clears the
// page; a bad cost piece is dropped alone and the loop goes on, so one pass removes all of them.
bool FuseView::_checkSelection()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const FuseComp* main = _slot(0);
    const std::shared_ptr<EquipData> mainPiece = inventory->GetEquipData(main->selectEquipId);
    const FuseRule* rule = _mainRule();
    bool sound = mainPiece != nullptr && rule != nullptr;
    if (!sound) {
        _clearSlots();
    } else {
        for (size_t k = 0; k < rule->costEquips.size(); ++k) {
            FuseComp* slot = _slot(k + 1);
            const std::shared_ptr<EquipData> cost = inventory->GetEquipData(slot->selectEquipId);
            if (cost == nullptr || cost->id == mainPiece->id || inventory->IsEquipToPlayer(*cost) ||
                !FuseRule::IsEquipMatch(*mainPiece, *cost, rule->costEquips[k])) {
                slot->DoUnselect();
                sound = false;
            }
        }
    }
    if (!sound) {
        if (FuseEquipList* list = eqList.get()) {
            list->ResetEquipsList();
        }
        EquipLook::SetShown(btFuse.get(), false);
    }
    return sound;
}

void FuseView::DoFuse()
{
    const FuseComp* main = _slot(0);
    if (main == nullptr || main->selectEquipId == 0) {
        return;
    }
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const std::shared_ptr<EquipData> mainPiece = inventory->GetEquipData(main->selectEquipId);
    const FuseRule* rule = _mainRule();
    // A null rule is let through here, because _checkSelection deals with it by clearing the slots
    // and returning false.
    if (rule != nullptr) {
        for (size_t k = 0; k < rule->costEquips.size(); ++k) {
            if (_slot(k + 1)->selectEquipId == 0) {
                return;
            }
        }
    }
    // Another page (the dismantle tab) may have taken pieces since they were picked.
    if (!_checkSelection()) {
        return;
    }
    // A gameLevel of -1 refuses the fuse outright, a positive one such as 12 requires that level,
    // and 0 sets no limit.
    if (rule->gameLevel == -1) {
        StageFloatStr::Show(MgrLang::GetDesc("game level limit equip quality"));
        return;
    }
    if (rule->gameLevel > 0 && !MgrRoot::getInstance()->IsGameLevelEnough(rule->gameLevel)) {
        StageFloatStr::Show(
            Utility::TextFormat::Format(MgrLang::GetDesc("game level not enough {0:D}"), {rule->gameLevel}));
        return;
    }
    // The rule was fetched before this line and still describes the old quality, whose costs are
    // being paid. Calling _mainRule from here on would look up the raised quality instead.
    mainPiece->quality += 1;
    MgrLog::LogEquipFuse(mainPiece->tmplId, mainPiece->quality);
    std::vector<std::shared_ptr<EquipData>> consumed;
    std::string ids;
    for (size_t k = 0; k < rule->costEquips.size(); ++k) {
        if (std::shared_ptr<EquipData> cost = inventory->GetEquipData(_slot(k + 1)->selectEquipId)) {
            if (!ids.empty()) {
                ids += ',';
            }
            ids += std::to_string(cost->id);
            consumed.push_back(std::move(cost));
        }
    }
    const int mainId = mainPiece->id;
    // The popup gets the cost pieces before they are destroyed below. If it cannot be created, the
    // fuse goes through without it.
    if (ViewStack* stack = ViewStack::getInstance(); stack != nullptr && resultPrefab.get() != nullptr) {
        Engine::GameObject* popup = stack->CreatePopupView(FuseResult::ViewName, resultPrefab.get(), false);
        if (FuseResult* result = popup != nullptr ? popup->GetComponent<FuseResult>() : nullptr) {
            result->ShowResult(mainId, consumed);
        }
    }
    for (const std::shared_ptr<EquipData>& cost : consumed) {
        inventory->DestroyEquipData(*cost);
    }
    inventory->DirtyEquipData(*mainPiece);
    _clearSlots();
    EquipLook::SetShown(btFuse.get(), false);
    if (FuseEquipList* list = eqList.get()) {
        list->ResetEquipsList();
    }
    // For main piece 5 and cost pieces 8 and 9 the text is 5,[8,9].
    MgrServer::getInstance()->CommitAction(
        "Equip_Fuse", Utility::TextFormat::Format("{0},[{1}]", {mainId, ids}));
}

} // namespace Game
