/*
 * Draws one piece in a list cell and reports presses on it by id. ShowEquip binds the cell to a
 * piece and a callback, which OnClick uses later. The three look setters choose a combination of
 * mask, selected and locked marks. SetDotEffect borrows a mark from the object pool and gives it
 * back when the template changes.
 */
#include "screens/campaign/equip/FuseBagEquipComp.h"

#include "framework/pool/GameObjectPool.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipLook.h"

namespace Game {

QV_REGISTER_TYPE(FuseBagEquipComp)
QV_REGISTER_METHODS(FuseBagEquipComp, OnClick)

void FuseBagEquipComp::ShowEquip(int equipId, SelectFunc selFunc)
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const std::shared_ptr<EquipData> piece = inventory->GetEquipData(equipId);
    const MgrEquip::EquipTemplate* tmpl =
        piece != nullptr ? MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId) : nullptr;
    // With the piece or its template missing, the cell keeps its earlier id, callback and
    // pictures.
    if (tmpl == nullptr) {
        return;
    }
    _equipId = equipId;
    _eqSelectFunc = std::move(selFunc);
    EquipLook::Show(*tmpl, piece->quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, piece->level);
    if (Engine::RectTransform* worn = nodeIsEquiped.get()) {
        const bool isWorn = inventory->IsEquipToPlayer(*piece);
        // The canvas is marked dirty only when the worn mark really changes, which spares a cell
        // that is shown again in the same state.
        if (worn->gameObject()->activeSelf() != isWorn) {
            worn->gameObject()->SetActive(isWorn);
            MainCanvas::OnObjectDirty();
        }
    }
}

void FuseBagEquipComp::_setLook(bool mask, bool selected, bool locked)
{
    EquipLook::SetShown(imgMask.get(), mask);
    EquipLook::SetShown(imgSelected.get(), selected);
    EquipLook::SetShown(imgLocked.get(), locked);
}

// Each look sets all three parts, so a reused cell carries nothing over from its last look.
void FuseBagEquipComp::SetSelected() { _setLook(true, true, false); }
void FuseBagEquipComp::SetLocked() { _setLook(true, false, true); }
void FuseBagEquipComp::SetCanSelect() { _setLook(false, false, false); }

void FuseBagEquipComp::SetDotEffect(const Engine::GameObject* prefab)
{
    // Nothing to do when the template is the same and its mark is still there. If the mark has
    // gone, the same template goes on to fetch a new one.
    if (prefab == _dotEffectPrefab.get() && (prefab == nullptr || _dotShowEffect.get() != nullptr)) {
        return;
    }
    // The old mark goes back to the pool before its Ref is cleared, as that Ref is the cell's one
    // handle on it.
    if (Engine::GameObject* mark = _dotShowEffect.get()) {
        Utility::GameObjectPool::Return(mark);
    }
    _dotShowEffect = Engine::Ref<Engine::GameObject>();
    _dotEffectPrefab = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(prefab));
    if (prefab == nullptr) {
        return;
    }
    if (Engine::GameObject* mark = Utility::GameObjectPool::Fetch(prefab)) {
        mark->transform()->SetParent(dotEffectNode.get(), false);
        mark->SetActive(true);
        _dotShowEffect = Engine::Ref<Engine::GameObject>(mark);
    }
}

void FuseBagEquipComp::OnClick()
{
    // An id of 0 means that no piece has been shown yet, so the press is ignored.
    if (_equipId > 0 && _eqSelectFunc) {
        _eqSelectFunc(_equipId);
    }
}

} // namespace Game
