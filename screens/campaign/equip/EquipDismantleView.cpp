/*
 * Runs a multi-piece dismantle from selection to payout. Cell presses and DoSelectHero change
 * _selectEquips together with two running totals, and _changed marks the page dirty so that the
 * next Update redraws the totals and the button once. DoDismantle asks for confirmation, and
 * DoConfirmDismantle then works out the payout afresh from the pieces that were really destroyed,
 * not from the running totals. The list reaches the selection through callbacks set in Awake, so
 * these must be in place before the list is used.
 */
#include "screens/campaign/equip/EquipDismantleView.h"

#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "framework/container/Int32.h"
#include "framework/ui/StageAlert.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipDismantleViewResult.h"
#include "screens/campaign/equip/EquipLook.h"

namespace Game {

QV_REGISTER_TYPE(EquipDismantleView)
QV_REGISTER_METHODS(EquipDismantleView, DoDismantle, DoSwitchQualitySelectShow, DoSelectHero)

void EquipDismantleView::Awake()
{
    if (DismantleEquipList* list = eqList.get()) {
        // The callbacks hold a Ref and test it on each call instead of keeping a bare this
        // pointer, so a call that finds no view does nothing.
        Engine::Ref<EquipDismantleView> self(this);
        list->onClickEquipFunc = [self](int id) {
            if (EquipDismantleView* v = self.get()) {
                v->OnToggleEquip(id);
            }
        };
        list->isSelectedFunc = [self](int id) {
            const EquipDismantleView* v = self.get();
            return v != nullptr && v->_selectEquips.contains(id);
        };
        list->isCanSelectFunc = [](int) { return true; };
        // Worn pieces are kept out of the list here, which also keeps them from being picked by
        // hero, as DoSelectHero walks the shown list.
        list->isCanShowFunc = [](int id) {
            MgrEquipData* inventory = MgrEquipData::getInstance();
            const std::shared_ptr<EquipData> piece = inventory->GetEquipData(id);
            return piece != nullptr && !inventory->IsEquipToPlayer(*piece);
        };
    }
    EquipLook::SetShown(btDismantle.get(), false);
    EquipLook::SetShown(nodeQualitySelect.get(), false);
}

// Callers must make sure the piece is not selected yet: the map would keep a single entry for its
// id, but the yield would be added to the totals twice.
void EquipDismantleView::_add(const std::shared_ptr<EquipData>& piece)
{
    const DismantleStyle::Yield yield = DismantleStyle::GetYield(*piece);
    _selectEquips[piece->id] = piece;
    _dismantleTotalCoin += yield.coin;
    _dismantleTotalIron += yield.iron;
}

void EquipDismantleView::_changed()
{
    _dismantleDirty = true;
    if (DismantleEquipList* list = eqList.get()) {
        list->DoUpdateEquipList();
    }
}

void EquipDismantleView::OnToggleEquip(int equipId)
{
    if (const auto it = _selectEquips.find(equipId); it != _selectEquips.end()) {
        // Takes off what _add put on. The yield is computed again, so the totals return to their
        // old value only if the piece has not changed since it was selected.
        const DismantleStyle::Yield yield = DismantleStyle::GetYield(*it->second);
        _dismantleTotalCoin -= yield.coin;
        _dismantleTotalIron -= yield.iron;
        _selectEquips.erase(it);
    } else if (std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId)) {
        _add(piece);
    }
    _changed();
}

void EquipDismantleView::DoSelectHero(int heroId)
{
    DismantleEquipList* list = eqList.get();
    if (list == nullptr || !list->GetShowEquipList()) {
        return;
    }
    for (const FuseEquipList::Entry& e : *list->GetShowEquipList()) {
        // Pieces already selected are skipped, so pressing the same hero twice adds nothing the
        // second time and unselects nothing.
        if (e.tmpl != nullptr && e.tmpl->subType == heroId && e.data->id != 0 && !_selectEquips.contains(e.data->id)) {
            _add(e.data);
        }
    }
    // Called once after the loop, so the list is not updated while its entries are being walked.
    _changed();
}

void EquipDismantleView::Update()
{
    if (!_dismantleDirty) {
        return;
    }
    _dismantleDirty = false;
    // Counts the kinds of currency present, less one: coin 50 and iron 20 give 1, iron alone gives
    // 0, and an empty selection gives -1.
    const int style = (_dismantleTotalCoin > 0 ? 1 : 0) + (_dismantleTotalIron > 0 ? 1 : 0) - 1;
    DismantleStyle::Show(styles, style, _dismantleTotalCoin, _dismantleTotalIron);
    EquipLook::SetShown(btDismantle.get(), !_selectEquips.empty());
}

void EquipDismantleView::DoSwitchQualitySelectShow()
{
    EquipDismantleSelect* panel = nodeQualitySelect.get();
    if (panel == nullptr) {
        return;
    }
    if (panel->gameObject()->activeSelf()) {
        panel->gameObject()->SetActive(false);
        if (Engine::RectTransform* arrow = nodeQualitySelectShowImage.get()) {
            arrow->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
        return;
    }
    DismantleEquipList* list = eqList.get();
    // The panel receives a pointer to the list's own entries, not a copy, or null when there is no
    // list or nothing to show.
    panel->SwitchVisible(list != nullptr && list->GetShowEquipList() ? &*list->GetShowEquipList() : nullptr);
    Engine::Ref<EquipDismantleView> self(this);
    panel->onSelectHeroFunc = [self](int heroId) {
        if (EquipDismantleView* v = self.get()) {
            v->DoSelectHero(heroId);
        }
    };
    if (Engine::RectTransform* arrow = nodeQualitySelectShowImage.get()) {
        // Half a turn marks the panel as open; the closing branch above sets the arrow back to
        // zero.
        arrow->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
}

void EquipDismantleView::DoDismantle()
{
    Engine::Ref<EquipDismantleView> self(this);
    StageAlert::ShowConfirm(
        "DismantleTitle", "DismantleDesc",
        [self] {
            if (EquipDismantleView* v = self.get()) {
                v->DoConfirmDismantle();
            }
        },
        nullptr);
}

// Also leaves early when the iron total is zero, which covers an empty selection.
void EquipDismantleView::DoConfirmDismantle()
{
    if (_dismantleTotalIron == 0) {
        return;
    }
    MgrEquipData* inventory = MgrEquipData::getInstance();
    int64_t coin = 0;
    int64_t iron = 0;
    int destroyed = 0;
    for (const auto& [id, piece] : _selectEquips) {
        // The selection may be stale by the time of the OK: a piece whose id no longer matches its
        // key, or that the inventory has lost, is neither destroyed nor paid.
        if (piece->id != id || inventory->GetEquipData(id) == nullptr) {
            continue;
        }
        // Read before the piece is destroyed, and counted below only once it is gone.
        const DismantleStyle::Yield yield = DismantleStyle::GetYield(*piece);
        inventory->DestroyEquipData(*piece);
        // The inventory refuses a worn piece and only logs it: gone is what counts.
        if (inventory->GetEquipData(id) == nullptr) {
            ++destroyed;
            coin += yield.coin;
            iron += yield.iron;
        }
    }
    // The selection and totals are reset together, even if nothing was destroyed, so that no
    // destroyed piece stays selected when the list is rebuilt.
    _selectEquips.clear();
    _dismantleTotalCoin = 0;
    _dismantleTotalIron = 0;
    _dismantleDirty = true;
    if (DismantleEquipList* list = eqList.get()) {
        list->ResetEquipsList();
    }
    // What was destroyed is paid for, whatever the rest of the selection did.
    if (destroyed == 0) {
        return;
    }
    DataRoot* root = MgrRoot::getInstance()->dataRoot;
    // The sums are 64-bit, so they are cut to the int32 range before being added: a sum of
    // 3,000,000,000 becomes 2,147,483,647. The result popup still gets the full sum.
    root->coin = Utility::SaturatingAdd(root->coin, Utility::SaturateToInt32(coin));
    root->iron = Utility::SaturatingAdd(root->iron, Utility::SaturateToInt32(iron));
    MgrRoot::SetDirty();
    MgrServer::getInstance()->CommitAction("EquipDismantleMult", "");
    EquipDismantleViewResult::Show(resultPrefab.get(), coin, iron);
}

} // namespace Game
