/*
 * Drives the popup for a single piece: shows it and handles its buttons. Open creates the view and
 * passes the piece to ShowEquip, which stores the piece, its template and the hero that the button
 * handlers later act on. Upgrading, equipping and unequipping check their conditions first, then
 * change the local data and commit the action by name. An upgrade redraws through ShowEquip, while
 * equipping, unequipping and the callback given to EquipDismantleSolo close the popup.
 */
#include "screens/campaign/equip/EquipDetail.h"

#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/config/TextFormat.h"
#include "framework/runtime/GameCustomEvent.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "account/MgrLang.h"
#include "guide/MgrGuide.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrHero.h"
#include "screens/campaign/equip/EquipDismantleSolo.h"
#include "screens/campaign/equip/EquipLook.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipDetail)
QV_REGISTER_METHODS(EquipDetail, DoUpgrade, DoEquip, DoUnequip, DoDismantle, DoClose)

EquipDetail* EquipDetail::Open(const Engine::GameObject* prefab, int equipId, int hero)
{
    EquipDetail* detail = ViewStack::OpenStackPopup<EquipDetail>(ViewName, prefab);
    if (detail != nullptr) {
        detail->ShowEquip(equipId, hero);
    }
    return detail;
}

void EquipDetail::Awake()
{
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = _animator.get()) {
        if (Utility::GameCustomEvent* events = Utility::GameCustomEvent::GetGameCustomEvent(animator->gameObject())) {
            // The handler captures a Ref and tests it on every call, so an event that finds no
            // popup or no shown piece does nothing.
            Engine::Ref<EquipDetail> self(this);
            events->RegisterEvent("DoAttrUpgrade", [self] {
                EquipDetail* s = self.get();
                if (s == nullptr || s->_eqTmpl == nullptr) {
                    return;
                }
                // _showAttrs lists base attributes ahead of extra ones, so the first baseCount
                // rows are the base rows as long as no entry is null. With 2 base and 3 extra
                // attributes, rows 0 and 1 replay their animation.
                const size_t baseCount = s->_eqTmpl->baseAttrs ? s->_eqTmpl->baseAttrs->size() : 0;
                for (size_t i = 0; i < baseCount && i < s->_attrCompList.size(); ++i) {
                    EquipAttrComp* row = s->_attrCompList[i].get();
                    Engine::Animator* rowAnim =
                        row != nullptr && row->gameObject()->activeInHierarchy() ? row->GetComponent<Engine::Animator>() : nullptr;
                    if (rowAnim != nullptr) {
                        rowAnim->Play("EquipAttrComptxtDesc", 0, 0.0f);
                    }
                }
            });
            events->SetEventTriggerLimit("DoAttrUpgrade", 0);
        }
    }
    // The dismantle button is hidden when the guide supplies a Tp_DismantleHide template. This is
    // decided here, not again on each ShowEquip.
    EquipLook::SetShown(btDismantle.get(),
        MgrGuide::getInstance()->GetGuideSpecialFuncTmpl(MgrGuide::SpecialFuncTemplate::Tp_DismantleHide) == nullptr);
}

void EquipDetail::ShowEquip(int equipId, int hero)
{
    std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(equipId);
    MgrEquip* equips = MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = piece != nullptr ? equips->GetEquipTemplate(piece->tmplId) : nullptr;
    // An unknown piece or template leaves the popup as it was: nothing is stored or redrawn before
    // both lookups succeed.
    if (tmpl == nullptr) {
        return;
    }
    // Piece and template are replaced together, so the handlers can take a non-null _eqData as
    // proof that _eqTmpl is set too.
    _eqData = std::move(piece);
    _eqTmpl = tmpl;
    _hero = hero;
    const EquipData& eq = *_eqData;

    Utility::GameUI::SetText(txtName.get(), tmpl->name);
    EquipLook::Show(*tmpl, eq.quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    // For a quality outside 1 to GetQualityAmount, the quality text and both colours keep their
    // former values.
    if (eq.quality >= 1 && eq.quality <= equips->GetQualityAmount()) {
        if (const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(eq.quality)) {
            Utility::GameUI::SetText(txtQuality.get(), q->name);
            for (Engine::Graphic* g : {txtQuality.get(), txtName.get()}) {
                if (g != nullptr) {
                    g->color = q->color;
                }
            }
        }
    }
    if (const MgrEquip::EquipTypeTemplate* type = equips->GetEquipTypeTemplate(tmpl->type)) {
        Utility::GameUI::SetText(txtType.get(), std::nullopt, type->name);
    }
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, eq.level, tmpl->GetQualityMaxLevel(eq.quality));
    // A subType above 0 is the template id of the one hero DoEquip accepts for this piece, hence
    // the hero lookup; 0 hides the line.
    EquipLook::SetShown(txtSubType.get(), tmpl->subType > 0);
    if (tmpl->subType > 0) {
        if (const MgrHero::HeroTemplate* owner = MgrHero::getInstance()->GetHeroTemplate(tmpl->subType)) {
            Utility::GameUI::SetText(txtSubType.get(), std::nullopt, owner->name);
        }
    }
    // Both helpers read _eqData and _eqTmpl, so they have to run after those are stored.
    _showAttrs();
    _showUpgrade();
    const bool worn = MgrEquipData::getInstance()->IsEquipToPlayer(eq);
    EquipLook::SetShown(btEquip.get(), !worn);
    EquipLook::SetShown(btUnequip.get(), worn);
}

// Stacks one row per attribute from the top down, reusing the rows of earlier calls and creating
// more when the list is longer.
void EquipDetail::_showAttrs()
{
    Engine::ScrollRect* list = attrList.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    std::vector<const MgrEquip::EquipAttributeTemplate*> attrs;
    for (const auto* group : {&_eqTmpl->baseAttrs, &_eqTmpl->extraAttrs}) {
        if (*group) {
            attrs.insert(attrs.end(), (*group)->begin(), (*group)->end());
        }
    }
    float sum = 0.0f;
    size_t used = 0;
    for (const MgrEquip::EquipAttributeTemplate* attr : attrs) {
        if (attr == nullptr) {
            continue;
        }
        // A row is created only when the pool has run out. If the prefab is missing or has no
        // EquipAttrComp, the loop stops and the rows placed so far stay.
        if (_attrCompList.size() <= used) {
            Engine::GameObject* obj = attrPrefab.get() != nullptr ? MainCanvas::GameInstantiate(attrPrefab.get(), content)
                                                                 : nullptr;
            EquipAttrComp* comp = obj != nullptr ? obj->GetComponent<EquipAttrComp>() : nullptr;
            if (comp == nullptr) {
                break;
            }
            _attrCompList.emplace_back(comp);
        }
        EquipAttrComp* row = _attrCompList[used++].get();
        row->gameObject()->SetActive(true);
        // ShowAttr must run before the sum is advanced, since it sets attrHeight. Rows of 45 and
        // 65 land at y 0 and -45, and the content becomes 110 high.
        row->ShowAttr(*_eqData, *attr);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) {
            rect->SetAnchoredPosition({0.0f, -sum});
        }
        sum += row->attrHeight;
    }
    // Rows left over from a piece with more attributes are switched off, not destroyed, so a later
    // call can reuse them.
    for (size_t i = used; i < _attrCompList.size(); ++i) {
        if (EquipAttrComp* row = _attrCompList[i].get()) {
            row->gameObject()->SetActive(false);
        }
    }
    content->SetSizeDelta({content->sizeDelta().x, sum});
}

void EquipDetail::_showUpgrade()
{
    const int maxLevel = _eqTmpl->GetQualityMaxLevel(_eqData->quality);
    // A cap of 1 leaves nothing to upgrade, so neither the button nor the max-level node is shown,
    // and the equip buttons move to x 0 with y kept.
    if (maxLevel == 1) {
        EquipLook::SetShown(btUpgrade.get(), false);
        EquipLook::SetShown(btUpgradeMaxLv.get(), false);
        for (Engine::Button* bt : {btEquip.get(), btUnequip.get()}) {
            if (auto* rect = bt != nullptr ? dynamic_cast<Engine::RectTransform*>(bt->transform()) : nullptr) {
                rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
            }
        }
        return;
    }
    const bool belowMax = _eqData->level < maxLevel;
    EquipLook::SetShown(btUpgrade.get(), belowMax);
    EquipLook::SetShown(btUpgradeMaxLv.get(), !belowMax);
    if (belowMax && _eqTmpl->upgradeTmpl != nullptr) {
        Utility::GameUI::SetText(upgradeCost.get(), std::nullopt, _eqTmpl->upgradeTmpl->GetCostCoin(_eqData->level));
    }
}

void EquipDetail::DoUpgrade()
{
    // upgradeTmpl is tested here as well because _showUpgrade can show the button without one; it
    // just leaves the cost text alone.
    if (_eqData == nullptr || _eqData->id == 0 || _eqTmpl->upgradeTmpl == nullptr ||
        _eqData->level >= _eqTmpl->GetQualityMaxLevel(_eqData->quality)) {
        return;
    }
    // The cost depends on the current level, so it is read before the level is raised.
    const int cost = _eqTmpl->upgradeTmpl->GetCostCoin(_eqData->level);
    MgrRoot* root = MgrRoot::getInstance();
    if (!root->IsCoinEnough(cost)) {
        StageFloatStr::Show(MgrLang::GetDesc("not enough coin"));
        return;
    }
    root->CostCoin(cost);
    _eqData->level += 1;
    // _eqData already holds the new level here, so the dirty mark and the log entry carry the
    // raised value.
    MgrEquipData::getInstance()->DirtyEquipData(*_eqData);
    MgrLog::LogEquipUpgrade(_eqData->tmplId, _eqData->quality, _eqData->level);
    MgrServer::getInstance()->CommitAction("Equip_Upgrade", std::to_string(_eqData->id));
    if (upgradeEffect) {
        upgradeEffect->Play();
    }
    // Redraws texts, rows and buttons at the new level, including the switch to the max-level node
    // once the cap is reached.
    ShowEquip(_eqData->id, _hero);
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("EquipDetailUpgrade", 0, 0.0f);
    }
}

// Puts the shown piece on _hero: finds a slot of the piece's type, takes off what is there, writes
// the id and informs the inventory and the server. Nothing is changed until a slot has been found.
void EquipDetail::DoEquip()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    PlayerData* hero = MgrPlayer::getInstance()->GetPlayerData(_hero);
    // A piece that someone already wears is refused, so its id can't end up in two heroes' slots;
    // it has to be unequipped first.
    if (_eqData == nullptr || _eqData->id == 0 || hero == nullptr || inventory->GetEquipedPlayerId(*_eqData) != 0) {
        return;
    }
    const auto noSlot = [this] {
        Engine::Debug::Log(Utility::TextFormat::Format("can't find equip type {0} suitable pos", {_eqTmpl->type}));
    };
    if (_eqTmpl->subType != 0 && _eqTmpl->subType != hero->tmplId) {
        noSlot();
        return;
    }
    constexpr size_t slotCount = MgrEquip::HeroEquipTypes.size();
    // The search works on a copy. A missing or short list is padded with 0, the empty mark, so
    // each slot index used below is valid.
    std::vector<int32_t> equips = hero->equips.value_or(std::vector<int32_t>{});
    if (equips.size() < slotCount) {
        equips.resize(slotCount, 0);
    }
    int target = -1;
    for (size_t i = 0; i < slotCount; ++i) {
        if (MgrEquip::HeroEquipTypes[i] != _eqTmpl->type) {
            continue;
        }
        if (equips[i] <= 0) {
            target = static_cast<int>(i);
            break;
        }
        // No break here: an occupied slot is remembered while the search goes on for an empty one.
        // If the type fits slots 2 and 3, an empty 2 is taken first, then an empty 3, and when
        // both are full 3 is replaced.
        target = static_cast<int>(i);
    }
    if (target < 0) {
        noSlot();
        return;
    }
    const size_t slot = static_cast<size_t>(target);
    // The old piece is released in the inventory before the new one is recorded. If its data can't
    // be found, its id is simply overwritten below.
    if (equips[slot] > 0) {
        if (const std::shared_ptr<EquipData> replaced = inventory->GetEquipData(equips[slot])) {
            equips[slot] = 0;
            inventory->UnEquipToPlayer(*replaced);
        }
    }
    equips[slot] = _eqData->id;
    // The hero's own list changes only here, and the local copy must not be read after the move.
    hero->equips = std::move(equips);
    MgrPlayer::SetDirty();
    inventory->DoEquipToPlayer(*_eqData, hero->tmplId);
    MgrServer::getInstance()->CommitAction(
        "Equip_Equip", Utility::TextFormat::Format("{0},{1}", {_eqData->id, hero->tmplId}));
    if (equipEffect) {
        equipEffect->Play();
    }
    DoClose();
}

void EquipDetail::DoUnequip()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    if (_eqData == nullptr || _eqData->id == 0) {
        return;
    }
    // The wearer comes from the inventory, not from _hero, so a piece worn by a hero other than
    // the shown one is removed from the right list.
    const int wearer = inventory->GetEquipedPlayerId(*_eqData);
    if (wearer == 0) {
        return;
    }
    if (PlayerData* hero = MgrPlayer::getInstance()->GetPlayerData(wearer); hero != nullptr && hero->equips) {
        for (int32_t& slot : *hero->equips) {
            if (slot == _eqData->id) {
                slot = 0;
                MgrPlayer::SetDirty();
            }
        }
    }
    // The inventory is told even when the hero or the slot list wasn't found.
    inventory->UnEquipToPlayer(*_eqData);
    MgrServer::getInstance()->CommitAction("Equip_UnEquip", std::to_string(_eqData->id));
    DoClose();
}

void EquipDetail::DoDismantle()
{
    if (_eqData == nullptr || _eqData->id == 0) {
        return;
    }
    Engine::Ref<EquipDetail> self(this);
    // The popup isn't closed here but by the callback, which goes through a Ref because the popup
    // may be gone by then.
    EquipDismantleSolo::Show(dismantlePrefab.get(), _eqData, [self] {
        if (EquipDetail* s = self.get()) {
            s->DoClose();
        }
    });
}

void EquipDetail::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
