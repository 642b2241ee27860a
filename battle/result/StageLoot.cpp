/*
 * Awake copies the run's drops into a filtered list, derives the grid's columns and rows from the
 * viewport width, and sizes the scroll content to fit. Update stays idle until DoAppear; from then
 * on it turns the scroll position into a range of drop indices and lays cells over that range.
 * Cells are pooled by slot, not by drop, so a cell receives other drops as the list moves.
 */
#include "battle/result/StageLoot.h"

#include "engine/ui/RectTransform.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "progression/ExtraDropMgr.h"

#include <algorithm>
#include <cmath>

namespace Game {

QV_REGISTER_TYPE(StageLoot)

void StageLoot::Awake()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    _lootDrops.clear();
    for (const ExtraDropInstance& drop : g.lootDrops) {
        // A mergeable drop whose amount is zero or less gets no cell.
        if (ExtraDropMgr::IsDropCanMerge(drop) && drop.paramA <= 0) {
            continue;
        }
        // Diamonds spent during the run are taken off: a drop of 50 with 20 used shows 30, and
        // with 50 or more used it is left out.
        if (drop.type == ExtraDropInstance::Tp_Diamond && g.diamondUsed > 0) {
            if (g.diamondUsed >= drop.paramA) {
                continue;
            }
            _lootDrops.push_back(
                ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, drop.paramA - g.diamondUsed, drop.paramB, 0));
            continue;
        }
        if (drop.type == ExtraDropInstance::Tp_ChapterParam || drop.type == ExtraDropInstance::Tp_FuncOpen) {
            continue;
        }
        _lootDrops.push_back(drop);
    }
    const Engine::ScrollRect* list = itemList.get();
    const Engine::RectTransform* view = list != nullptr ? list->viewRect() : nullptr;
    const float width = view != nullptr ? view->rect().width : itemWidth;
    // At least one column, because the row count and cell positions divide by it. A 650 wide view
    // with 200 wide cells gives 3.
    _showIndexWidth = std::max(1, static_cast<int>(std::floor(width / itemWidth)));
    const int count = static_cast<int>(_lootDrops.size());
    // Rounds up so a part-filled last row counts: 7 drops in 3 columns give (7 + 2) / 3 = 3 rows.
    _showIndexHeight = (count + _showIndexWidth - 1) / _showIndexWidth;
    if (list != nullptr) {
        if (Engine::RectTransform* content = list->content.get()) {
            content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
            content->SetSizeWithCurrentAnchors(
                Engine::RectTransform::Axis::Vertical, itemHeight * static_cast<float>(_showIndexHeight));
        }
    }
    _isAppeared = false;
    _lootInited = false;
}

void StageLoot::Update()
{
    if (!_isAppeared) {
        return;
    }
    Engine::ScrollRect* list = itemList.get();
    const Engine::RectTransform* view = list != nullptr ? list->viewRect() : nullptr;
    const float visible = view != nullptr ? view->rect().height : itemHeight * static_cast<float>(_showIndexHeight);
    // An overscrolled list counts as at its end.
    const float scroll = list != nullptr ? std::clamp(list->verticalNormalizedPosition(), 0.0f, 1.0f) : 1.0f;
    // Distance scrolled from the top, where the normalized position is 1. Ten rows of 200 with 600
    // visible at position 0.5 give 0.5 * 1400 = 700.
    const float d = (1.0f - scroll) * (itemHeight * static_cast<float>(_showIndexHeight) - visible);
    // Whole rows, including those cut by an edge: d = 700 with 3 columns gives first = 3 * 3 = 9
    // and end = 7 * 3 = 21. Content shorter than the view can make d negative, hence the floor at
    // 0.
    const int first = std::max(0, static_cast<int>(std::floor(d / itemHeight)) * _showIndexWidth);
    const int end = static_cast<int>(std::ceil((d + visible) / itemHeight)) * _showIndexWidth;
    if (first == _showStartIndex && end == _showEndIndex) {
        return;
    }
    _showStartIndex = first;
    _showEndIndex = end;
    Engine::Transform* parent = list != nullptr && list->content.get() != nullptr
        ? static_cast<Engine::Transform*>(list->content.get())
        : transform();
    // The range ends on a full row, which may reach past the last drop.
    const int last = std::min(end, static_cast<int>(_lootDrops.size()));
    size_t used = 0;
    for (int i = first; i < last; ++i, ++used) {
        if (used == _itemCompList.size()) {
            const Engine::GameObject* prefab = itemPrefab.get();
            Engine::GameObject* cellObj = prefab != nullptr ? MainCanvas::GameInstantiate(prefab, parent) : nullptr;
            StageLootItem* made = cellObj != nullptr ? cellObj->GetComponent<StageLootItem>() : nullptr;
            if (made == nullptr) {
                break;
            }
            _itemCompList.emplace_back(made);
        }
        StageLootItem* cell = _itemCompList[used].get();
        if (cell == nullptr) {
            continue;
        }
        // Staggered at the first fill, so index 3 at 100 ms waits 0.3 s; later fills pass -1 to
        // show at once.
        const float delay = _lootInited ? -1.0f : static_cast<float>(itemAppearInterval) * static_cast<float>(i) / 1000.0f;
        cell->Show(_lootDrops[static_cast<size_t>(i)], delay);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
            rect->SetAnchoredPosition({itemWidth * static_cast<float>(i % _showIndexWidth) + itemWidth / 2.0f,
                -itemHeight * static_cast<float>(i / _showIndexWidth) - itemHeight / 2.0f});
        }
    }
    for (size_t k = used; k < _itemCompList.size(); ++k) {
        if (StageLootItem* cell = _itemCompList[k].get()) {
            cell->Hide();
        }
    }
    _lootInited = true;
}

} // namespace Game
