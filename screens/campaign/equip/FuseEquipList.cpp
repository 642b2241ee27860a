/*
 * Draws a long grid with a small pool of cells: FixedUpdate works out which rows the scroll view
 * covers and binds only those entries to cells. The entries come from _build, run lazily when
 * _showEquipList is empty, which happens after ResetEquipsList or a change in the equip queue's
 * length. The stored start and end indexes let a pass stop early while the visible rows stay the
 * same, so code that changes what cells show has to reset them to -1. The predicates set by the
 * owner decide which pieces are listed and how each cell looks.
 */
#include "screens/campaign/equip/FuseEquipList.h"

#include "account/MgrRoot.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrEquipData.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace Game {

QV_REGISTER_TYPE(FuseEquipList)

bool FuseEquipList::CommonOrder(const Entry& a, const Entry& b, bool wornFirst)
{
    // Keys are compared one at a time, and a key decides only when it differs. A missing template
    // counts as sub type 0 and type 0, so such pieces come after those with a positive sub type.
    const int subA = a.tmpl != nullptr ? a.tmpl->subType : 0;
    const int subB = b.tmpl != nullptr ? b.tmpl->subType : 0;
    if ((subA > 0) != (subB > 0)) {
        return subA > 0;
    }
    // A positive sub type is a hero id, and the better hero goes first. With heroes 3 and 7 of
    // quality 2 and 4, hero 7 leads; at equal quality the lower id, 3, does.
    if (subA > 0 && subA != subB) {
        MgrHero* heroes = MgrHero::getInstance();
        const MgrHero::HeroTemplate* heroA = heroes->GetHeroTemplate(subA);
        const MgrHero::HeroTemplate* heroB = heroes->GetHeroTemplate(subB);
        const int qa = heroA != nullptr ? heroA->quality : 0;
        const int qb = heroB != nullptr ? heroB->quality : 0;
        if (qa != qb) {
            return qa > qb;
        }
        return subA < subB;
    }
    const int typeA = a.tmpl != nullptr ? a.tmpl->type : 0;
    const int typeB = b.tmpl != nullptr ? b.tmpl->type : 0;
    if (typeA != typeB) {
        return typeA < typeB;
    }
    if (a.data->quality != b.data->quality) {
        return a.data->quality > b.data->quality;
    }
    if (wornFirst && a.worn != b.worn) {
        return a.worn;
    }
    if (a.data->level != b.data->level) {
        return a.data->level > b.data->level;
    }
    // The id settles ties within a template. An entry compared with itself gives false, as
    // std::sort requires.
    if (a.data->tmplId == b.data->tmplId) {
        return a.data->id > b.data->id;
    }
    return a.data->tmplId > b.data->tmplId;
}

std::vector<FuseEquipList::Entry> FuseEquipList::_unwornShown() const
{
    std::vector<Entry> out;
    for (MgrEquipData::EquipInfo* info = MgrEquipData::getInstance()->GetHeadEquipData(); info != nullptr;
         info = info->nextData) {
        // With no predicate set, every piece in the queue is listed.
        if (!isCanShowFunc || isCanShowFunc(info->data->id)) {
            out.push_back({info->data, info->tmpl, false});
        }
    }
    return out;
}

void FuseEquipList::_build()
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    std::vector<Entry> list = _unwornShown();
    // Worn pieces come from their own map and pass the same filter, so they count below as
    // possible cost too.
    for (const auto& [id, wearer] : inventory->GetEquipedMap()) {
        if (isCanShowFunc && !isCanShowFunc(id)) {
            continue;
        }
        if (std::shared_ptr<EquipData> piece = inventory->GetEquipData(id)) {
            // The template has to be looked up before the move, which leaves piece empty.
            const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(piece->tmplId);
            list.push_back({std::move(piece), tmpl, true});
        }
    }
    // The counts cover listed pieces only; one hidden by isCanShowFunc is not counted as cost.
    std::map<std::pair<int, int>, int> byTmplQuality;
    std::map<int, int> byQuality;
    for (const Entry& e : list) {
        ++byTmplQuality[{e.data->tmplId, e.data->quality}];
        ++byQuality[e.data->quality];
    }
    _canFuseEquips.clear();
    MgrRoot* root = MgrRoot::getInstance();
    for (const Entry& e : list) {
        const auto* rule = e.tmpl != nullptr && e.tmpl->fuseTmpl != nullptr
            ? e.tmpl->fuseTmpl->GetFuseQualityTemplate(e.data->quality)
            : nullptr;
        // A gameLevel of -1 rules the fuse out, 0 asks for nothing, and a positive one must have
        // been reached.
        if (rule == nullptr || rule->gameLevel == -1 || (rule->gameLevel > 0 && !root->IsGameLevelEnough(rule->gameLevel))) {
            continue;
        }
        const auto kind1 = std::count(rule->costEquips.begin(), rule->costEquips.end(),
            MgrEquip::EquipFuseTemplate::FuseQualityTemplate::Tp_TmplQuality);
        const auto kind2 = std::count(rule->costEquips.begin(), rule->costEquips.end(),
            MgrEquip::EquipFuseTemplate::FuseQualityTemplate::Tp_Quality);
        // The piece itself is taken off both counts. The second test needs kind1 + kind2 because
        // same-template pieces are also in the quality count and must not be spent twice. With
        // kind1 = 2 and kind2 = 1, it takes three pieces of this template and quality, and four of
        // this quality overall.
        if (byTmplQuality[{e.data->tmplId, e.data->quality}] - 1 >= kind1 &&
            byQuality[e.data->quality] - 1 >= kind1 + kind2) {
            _canFuseEquips.insert(e.data->id);
        }
    }
    // The marks must be complete before sorting, since the comparison reads them.
    std::sort(list.begin(), list.end(), [this](const Entry& a, const Entry& b) {
        const bool markA = _canFuseEquips.contains(a.data->id);
        const bool markB = _canFuseEquips.contains(b.data->id);
        if (markA != markB) {
            return markA;
        }
        return CommonOrder(a, b, true);
    });
    _showEquipList = std::move(list);
}

void FuseEquipList::DoUpdateEquipList()
{
    // A computed start is at least 0, so -1 cannot match it and the next pass binds the cells
    // again.
    _showStartIndex = -1;
    _showEndIndex = -1;
}

void FuseEquipList::ResetEquipsList()
{
    _showEquipList.reset();
    DoUpdateEquipList();
}

void FuseEquipList::_setContentHeight(int rows)
{
    Engine::RectTransform* content = eqList->content.get();
    // The row count is kept because FixedUpdate needs it to turn the scroll position into an
    // offset.
    _showIndexHeight = rows;
    content->SetSizeDelta({eqList->viewRect()->rect().width, static_cast<float>(rows) * eqCompHeight});
}

void FuseEquipList::FixedUpdate()
{
    Engine::ScrollRect* list = eqList.get();
    if (list == nullptr || list->content.get() == nullptr || eqCompWidth <= 0.0f || eqCompHeight <= 0.0f) {
        return;
    }
    const float viewWidth = list->viewRect()->rect().width;
    const float viewHeight = list->viewRect()->rect().height;
    const int n = MgrEquipData::getInstance()->GetEquipQueueLength();
    // The total starts at -1, so the first valid pass comes through here and sets the column
    // count. A view 700 wide with cells of 160 gives 4 columns. The height is provisional: _build
    // may list a different number of pieces, and it is set again after that.
    if (n != _totalIndex) {
        _totalIndex = n;
        _showEquipList.reset();
        _showStartIndex = -1;
        _showEndIndex = -1;
        _showIndexWidth = std::max(1, static_cast<int>(std::floor(viewWidth / eqCompWidth)));
        _setContentHeight((n + _showIndexWidth - 1) / _showIndexWidth);
    }
    const int columns = _showIndexWidth;
    // Position 1 is the top. With 10 rows of 180 in a view 600 high, position 0.5 gives an offset
    // of 600; with 4 columns, start is 3 * 4 = 12 and end is 7 * 4 = 28, so partly visible rows
    // are included.
    const float offset = (1.0f - list->verticalNormalizedPosition()) *
        (static_cast<float>(_showIndexHeight) * eqCompHeight - viewHeight);
    const int start = std::max(0, static_cast<int>(std::floor(offset / eqCompHeight)) * columns);
    const int end = static_cast<int>(std::ceil((offset + viewHeight) / eqCompHeight)) * columns;
    if (!_showEquipList) {
        _build();
        const int count = static_cast<int>(_showEquipList->size());
        _setContentHeight((count + columns - 1) / columns);
    }
    if (start == _showStartIndex && end == _showEndIndex) {
        return;
    }
    _showStartIndex = start;
    _showEndIndex = end;
    const std::vector<Entry>& entries = *_showEquipList;
    size_t used = 0;
    for (int f = start; f < std::min(end, static_cast<int>(entries.size())); ++f) {
        // The pool grows to the largest number of cells needed so far and is reused from its first
        // place on each pass.
        while (_bagEqComps.size() <= used) {
            Engine::GameObject* obj = eqCompPrefab.get() != nullptr
                ? MainCanvas::GameInstantiate(eqCompPrefab.get(), list->content.get())
                : nullptr;
            FuseBagEquipComp* cell = obj != nullptr ? obj->GetComponent<FuseBagEquipComp>() : nullptr;
            if (cell == nullptr) {
                return;
            }
            // Named by pool place, so that scripts and tests can press a cell by path.
            obj->SetName("Cell" + std::to_string(_bagEqComps.size()));
            _bagEqComps.emplace_back(cell);
        }
        FuseBagEquipComp* cell = _bagEqComps[used++].get();
        const int id = entries[static_cast<size_t>(f)].data->id;
        cell->ShowEquip(id, onClickEquipFunc);
        cell->SetDotEffect(_canFuseEquips.contains(id) ? fuseDotEffectPrefab.get() : nullptr);
        // Selected wins over selectable; a cell that neither predicate accepts, or whose
        // predicates are unset, is locked.
        if (isSelectedFunc && isSelectedFunc(id)) {
            cell->SetSelected();
        } else if (isCanSelectFunc && isCanSelectFunc(id)) {
            cell->SetCanSelect();
        } else {
            cell->SetLocked();
        }
        cell->gameObject()->SetActive(true);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
            // Entry 13 in 4 columns sits in column 1, row 3: at 160 by 180 that is (160, -540), as
            // rows go downwards.
            rect->SetAnchoredPosition(
                {eqCompWidth * static_cast<float>(f % columns), -eqCompHeight * static_cast<float>(f / columns)});
        }
    }
    // Cells left over are hidden and stay in the pool for a later, fuller window.
    for (size_t i = used; i < _bagEqComps.size(); ++i) {
        if (FuseBagEquipComp* cell = _bagEqComps[i].get()) {
            cell->gameObject()->SetActive(false);
        }
    }
}

} // namespace Game
