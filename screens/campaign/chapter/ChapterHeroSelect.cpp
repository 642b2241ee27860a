/*
 * Lets the player fill the hero slots from a list of owned heroes before a chapter is started.
 * DoShow() opens the popup and draws it; a click on a slot or a list tile then edits the selection
 * held by MgrPlayer in place, and _onShow() redraws from it. The popup keeps no copy of the
 * selection, so closing it does not undo a choice. DoPlay() hands the chapter to the page given to
 * DoShow().
 */
#include "screens/campaign/chapter/ChapterHeroSelect.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"
#include "screens/campaign/chapter/ChapterPage.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Game {

QV_REGISTER_TYPE(ChapterHeroSelect)
QV_REGISTER_METHODS(ChapterHeroSelect, DoPlay, DoClose)

namespace {

// Tries each id from 1 to heroIdMax and keeps those with player data, so the tiles stand in
// ascending id order.
std::vector<int> OwnedHeroes()
{
    std::vector<int> owned;
    MgrPlayer* players = MgrPlayer::getInstance();
    const int heroIdMax = MgrHero::getInstance()->heroIdMax();
    for (int id = 1; id <= heroIdMax; ++id) {
        if (players->GetPlayerData(id) != nullptr) {
            owned.push_back(id);
        }
    }
    return owned;
}

void MarkSelectionChanged() { MgrData::getInstance()->SetDirty(MgrPlayer::DataSaveTag); }

} // namespace

void ChapterHeroSelect::DoShow(
    const Engine::GameObject* prefab, const MgrChapter::ChapterTemplate* chapterTmpl, ChapterPage* page)
{
    ChapterHeroSelect* select = ViewStack::OpenStackPopup<ChapterHeroSelect>(ViewName, prefab);
    if (select == nullptr) {
        return;
    }
    select->_doShow(chapterTmpl);
    select->_chapterPage = Engine::Ref<ChapterPage>(page);
}

void ChapterHeroSelect::_doShow(const MgrChapter::ChapterTemplate* chapterTmpl)
{
    _chapterTmpl = chapterTmpl;
    _onShow();
}

// Runs on opening and again after clicks, so tiles made by an earlier run are reused and new ones
// are added only when owned heroes outnumber them.
void ChapterHeroSelect::_onShow()
{
    // The click handlers hold a Ref rather than a bare this, so they can tell when the popup is
    // gone.
    Engine::Ref<ChapterHeroSelect> self(this);
    const auto onSlot = [self](int heroId, bool isSelect) {
        if (ChapterHeroSelect* s = self.get()) {
            s->_onClickSelectHero(heroId, isSelect);
        }
    };
    const auto onList = [self](int heroId, bool isSelect) {
        if (ChapterHeroSelect* s = self.get()) {
            s->_onClickListHero(heroId, isSelect);
        }
    };
    const std::vector<int32_t>& selected = MgrPlayer::getInstance()->GetSelectHeroIds();
    std::set<int> distinct;
    for (size_t i = 0; i < selectComps.size(); ++i) {
        const int heroId = i < selected.size() ? selected[i] : 0;
        if (ChapterHeroSelectComp* slot = selectComps[i].get()) {
            slot->Show(heroId, false, onSlot);
        }
    }
    // Empty slots are 0 and must not count as a hero, or the OK button would show too early.
    for (const int32_t id : selected) {
        if (id != 0) {
            distinct.insert(id);
        }
    }

    Engine::ScrollRect* list = heroList.get();
    const auto* view = list != nullptr ? dynamic_cast<const Engine::RectTransform*>(list->transform()) : nullptr;
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    // A view narrower than one tile still shows one column.
    const int columns = view != nullptr && heroCompSize.x > 0.0f
        ? std::max(1, static_cast<int>(std::floor(view->rect().width / heroCompSize.x)))
        : 1;
    const std::vector<int> owned = OwnedHeroes();
    for (size_t k = 0; k < owned.size() && content != nullptr; ++k) {
        while (_heroListComps.size() <= k) {
            Engine::GameObject* obj = MainCanvas::GameInstantiate(heroCompPrefab.get(), content);
            ChapterHeroSelectComp* comp = obj != nullptr ? obj->GetComponent<ChapterHeroSelectComp>() : nullptr;
            if (comp == nullptr) {
                return;
            }
            _heroListComps.emplace_back(comp);
        }
        ChapterHeroSelectComp* tile = _heroListComps[k].get();
        if (tile == nullptr) {
            continue;
        }
        const int id = owned[k];
        tile->Show(id, distinct.count(id) > 0, onList);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(tile->transform())) {
            // With 4 columns, k = 5 gives column 1, row 1; y is negative because rows run
            // downwards.
            const int col = static_cast<int>(k) % columns;
            const int row = static_cast<int>(k) / columns;
            rect->SetAnchoredPosition(
                {heroCompSize.x * static_cast<float>(col), -heroCompSize.y * static_cast<float>(row)});
        }
    }
    if (content != nullptr) {
        // Rounds up so a part-filled last row still has room: 9 heroes in 4 columns give (9 + 3) /
        // 4 = 3 rows.
        const int rows = (static_cast<int>(owned.size()) + columns - 1) / columns;
        content->SetSizeDelta({content->sizeDelta().x, heroCompSize.y * static_cast<float>(rows)});
    }
    if (_chapterTmpl != nullptr) {
        Utility::GameUI::SetText(txtCost.get(), std::nullopt, _chapterTmpl->needAcPoint);
    }
    if (btOk.get() != nullptr) {
        // Shown once there are as many different heroes as slots: with 3 slots, a selection of 4,
        // 0, 7 counts 2 and hides it.
        btOk->gameObject()->SetActive(distinct.size() >= selectComps.size());
    }
}

// A hero already chosen or a selection with no free slot changes nothing. Otherwise the first 0 is
// filled: 4, 0, 0 plus hero 7 becomes 4, 7, 0.
void ChapterHeroSelect::_doSelect(int heroId)
{
    std::vector<int32_t>& selected = MgrPlayer::getInstance()->GetSelectHeroIds();
    if (std::find(selected.begin(), selected.end(), heroId) != selected.end()) {
        return;
    }
    const auto slot = std::find(selected.begin(), selected.end(), 0);
    if (slot == selected.end()) {
        return;
    }
    *slot = heroId;
    if (selectEffect.has_value()) {
        selectEffect->Play();
    }
    MarkSelectionChanged();
}

// Writes 0 instead of erasing, so the other heroes keep their slots: 4, 7, 9 without 7 becomes 4,
// 0, 9, and the next choice goes into the gap.
void ChapterHeroSelect::_doUnselect(int heroId)
{
    std::vector<int32_t>& selected = MgrPlayer::getInstance()->GetSelectHeroIds();
    std::replace(selected.begin(), selected.end(), heroId, 0);
    if (unSelectEffect.has_value()) {
        unSelectEffect->Play();
    }
    MarkSelectionChanged();
}

void ChapterHeroSelect::_onClickSelectHero(int heroId, bool /*isSelect*/)
{
    // Unselecting an empty slot would only replace 0 with 0, yet still play the effect and mark
    // the save as changed.
    if (heroId == 0) {
        return;
    }
    _doUnselect(heroId);
    _onShow();
}

void ChapterHeroSelect::_onClickListHero(int heroId, bool isSelect)
{
    if (isSelect) {
        _doUnselect(heroId);
    } else {
        _doSelect(heroId);
    }
    _onShow();
}

void ChapterHeroSelect::DoPlay()
{
    const std::vector<int32_t>& selected = MgrPlayer::getInstance()->GetSelectHeroIds();
    // Empty slots hold 0, so a selection of zeros alone does not start the chapter.
    const bool anyHero = std::any_of(selected.begin(), selected.end(), [](int32_t id) { return id > 0; });
    ChapterPage* page = _chapterPage.get();
    if (!anyHero || page == nullptr || _chapterTmpl == nullptr) {
        return;
    }
    page->DoOpenChapter(*_chapterTmpl);
}

void ChapterHeroSelect::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
