/*
 * Shows a long, filtered bag through a small pool of cells. FixedUpdate turns the scroll position
 * into a window of grid indexes, walks the inventory chain just far enough to fill it, and then
 * redraws the pool if the window moved. Matching pieces come first and those of another subtype
 * follow in grey. Changing a filter or the piece count restarts the walk through _reset; the
 * pooled cells survive it.
 */
#include "screens/campaign/equip/BagEquipList.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game {

QV_REGISTER_TYPE(BagEquipList)

void BagEquipList::SetIsCanShowFunc(CanShowFunc func)
{
    _isCanShowFunc = std::move(func);
    _reset(true);
}

void BagEquipList::SetEquipSubType(int subType)
{
    _equipSubType = subType;
    _reset(true);
}

void BagEquipList::_reset(bool external)
{
    // Both lists hold raw pointers into this chain, so they are emptied whenever the walk starts
    // over. The window of -1 makes the next FixedUpdate draw even if the scroll position is the
    // same.
    _showEquipHead = MgrEquipData::getInstance()->GetHeadEquipData();
    _norEquips.clear();
    _greyEquips.clear();
    _showStartIndex = -1;
    _showEndIndex = -1;
    if (external) {
        // No queue length equals -1, so the next FixedUpdate measures the grid again even with an
        // unchanged count.
        _totalIndex = -1;
    }
}

void BagEquipList::_setContentHeight(int rows)
{
    Engine::ScrollRect* list = eqList.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    _showIndexHeight = rows;
    content->SetSizeDelta({list->viewRect()->rect().width, static_cast<float>(rows) * eqCompHeight});
}

BagEquipComp* BagEquipList::_cell(size_t index)
{
    // Grows the pool up to the index asked for and returns null if a cell cannot be made; callers
    // then give up on that draw.
    while (_bagEqComps.size() <= index) {
        Engine::RectTransform* content = eqList->content.get();
        Engine::GameObject* obj = eqCompPrefab.get() != nullptr ? MainCanvas::GameInstantiate(eqCompPrefab.get(), content)
                                                                : nullptr;
        BagEquipComp* cell = obj != nullptr ? obj->GetComponent<BagEquipComp>() : nullptr;
        if (cell == nullptr) {
            return nullptr;
        }
        // Named by pool place, so that scripts and tests can press a cell by path.
        obj->SetName("Cell" + std::to_string(_bagEqComps.size()));
        _bagEqComps.emplace_back(cell);
    }
    return _bagEqComps[index].get();
}

void BagEquipList::_place(BagEquipComp* cell, int gridIndex) const
{
    cell->gameObject()->SetActive(true);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
        const int columns = std::max(_showIndexWidth, 1);
        // Positions are cell centres, with y running downwards as negative values. With cells of
        // 160 by 180 and 5 columns, grid index 7 is column 2 of row 1, at x 400 and y -270.
        rect->SetAnchoredPosition({eqCompWidth * static_cast<float>(gridIndex % columns) + eqCompWidth / 2.0f,
            -eqCompHeight * static_cast<float>(gridIndex / columns) - eqCompHeight / 2.0f});
    }
}

void BagEquipList::FixedUpdate()
{
    Engine::ScrollRect* list = eqList.get();
    if (list == nullptr || list->content.get() == nullptr || eqCompWidth <= 0.0f || eqCompHeight <= 0.0f) {
        return;
    }
    const float viewWidth = list->viewRect()->rect().width;
    const float viewHeight = list->viewRect()->rect().height;
    MgrEquipData* inventory = MgrEquipData::getInstance();
    const int n = inventory->GetEquipQueueLength();
    if (n != _totalIndex) {
        _reset(false);
        _totalIndex = n;
        _showIndexWidth = std::max(1, static_cast<int>(std::floor(viewWidth / eqCompWidth)));
        // Rounds up to whole rows: 12 pieces in 5 columns need 3. This counts pieces the filter
        // may still reject, so it is corrected once the chain has been walked to its end.
        _setContentHeight((n + _showIndexWidth - 1) / _showIndexWidth);
    }
    const int columns = _showIndexWidth;
    // The normalised position is 1 at the top, so it is inverted to get the distance scrolled. Ten
    // rows of 180 in a view 600 high, at position 0.5, give 0.5 * (1800 - 600) = 600.
    const float offset = (1.0f - list->verticalNormalizedPosition()) *
        (static_cast<float>(_showIndexHeight) * eqCompHeight - viewHeight);
    // Whole rows, including those partly in view. An offset of 600 with 5 columns gives start 3 *
    // 5 = 15 and end 7 * 5 = 35, end being exclusive.
    const int start = std::max(0, static_cast<int>(std::floor(offset / eqCompHeight)) * columns);
    const int end = static_cast<int>(std::ceil((offset + viewHeight) / eqCompHeight)) * columns;

    if (_showEquipHead != nullptr) {
        // Stops once the window is filled with matching pieces; _showEquipHead keeps the place, so
        // scrolling further resumes from there.
        while (_showEquipHead != nullptr && static_cast<int>(_norEquips.size()) < end) {
            MgrEquipData::EquipInfo* info = _showEquipHead;
            if (!_isCanShowFunc || _isCanShowFunc(*info->data)) {
                const int subType = info->tmpl != nullptr ? info->tmpl->subType : 0;
                // Subtype 0 on either side means no mismatch, so a piece without a template is
                // listed as normal.
                if (subType != 0 && _equipSubType != 0 && subType != _equipSubType) {
                    _greyEquips.push_back(info);
                } else {
                    _norEquips.push_back(info);
                }
            }
            _showEquipHead = info->nextData;
        }
        if (_showEquipHead == nullptr) {
            // The final length is known now. If 3 of 12 pieces were rejected, the 9 left need 2
            // rows of 5, not 3.
            const int listed = static_cast<int>(_norEquips.size() + _greyEquips.size());
            _setContentHeight((listed + columns - 1) / columns);
        }
    }
    // An unchanged window needs no drawing, as the walk above had already reached this end when it
    // was last drawn.
    if (start == _showStartIndex && end == _showEndIndex) {
        return;
    }
    _showStartIndex = start;
    _showEndIndex = end;

    // Counts pool cells from 0 whatever the window's start, so the same few cells serve every
    // scroll position.
    size_t used = 0;
    const int norCount = static_cast<int>(_norEquips.size());
    for (int f = start; f < std::min(end, norCount); ++f) {
        BagEquipComp* cell = _cell(used);
        if (cell == nullptr) {
            return;
        }
        ++used;
        cell->ShowEquip(_norEquips[static_cast<size_t>(f)]->data->id, hero);
        _place(cell, f);
    }
    // Grey pieces sit right after the last normal one, a place that is fixed only when the chain
    // is used up. With 12 normal pieces and a window of 10 to 20, grid places 10 and 11 are normal
    // and grey ones start at 12.
    if (_showEquipHead == nullptr && norCount < end) {
        const int greyCount = static_cast<int>(_greyEquips.size());
        for (int g = std::max(start - norCount, 0); g < std::min(end - norCount, greyCount); ++g) {
            BagEquipComp* cell = _cell(used);
            if (cell == nullptr) {
                return;
            }
            ++used;
            cell->ShowGreyEquip(_greyEquips[static_cast<size_t>(g)]->data->id, hero);
            _place(cell, norCount + g);
        }
    }
    // Cells left over from a fuller window are hidden and stay in the pool for later.
    for (size_t i = used; i < _bagEqComps.size(); ++i) {
        if (BagEquipComp* cell = _bagEqComps[i].get()) {
            cell->gameObject()->SetActive(false);
        }
    }
}

} // namespace Game
