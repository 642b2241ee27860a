/*
 * Builds a row of chapter pages and keeps the name, the select button and the unlock hint in step
 * with the page in view. Swipes arrive through the pager's events and lead to ToChapter, which
 * also moves the pager when code picks the chapter. Only DoConfirm writes the choice to the
 * account data; closing without it leaves the saved selection as it was.
 */
#include "screens/campaign/chapter/ChapterSelect.h"

#include "account/MgrRoot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "framework/widget/ScalePage.h"
#include "progression/MgrChapter.h"
#include "screens/campaign/chapter/ChapterComp.h"

namespace Game {

QV_REGISTER_TYPE(ChapterSelect)
QV_REGISTER_METHODS(ChapterSelect, DoConfirm, DoClose)

void ChapterSelect::Awake()
{
    PageView* pager = pageView.get();
    if (pager == nullptr) {
        return;
    }
    Engine::Ref<ChapterSelect> self(this);
    // Page indexes start at 0 and chapter ids at 1. The comparison with _chapterId ends the loop
    // that would arise when ToChapter itself moves the pager to a new page.
    _pageChanged = pager->OnPageChanged.Add([self](int index) {
        if (ChapterSelect* s = self.get(); s != nullptr && s->_chapterId != index + 1) {
            s->ToChapter(index + 1);
        }
    });
    // The name is animated out for the length of the drag and back in when the drag ends.
    _beginDrag = pager->OnPageBeginDrag.Add([self] {
        if (ChapterSelect* s = self.get(); s != nullptr && s->nameAnimator.get() != nullptr) {
            s->nameAnimator->SetBool("appear", false);
        }
    });
    _endDrag = pager->OnPageEndDrag.Add([self] {
        if (ChapterSelect* s = self.get(); s != nullptr && s->nameAnimator.get() != nullptr) {
            s->nameAnimator->SetBool("appear", true);
        }
    });
    auto* scroll = pager->GetComponent<Engine::ScrollRect>();
    auto* view = dynamic_cast<Engine::RectTransform*>(pager->transform());
    Engine::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
    if (view == nullptr || content == nullptr) {
        return;
    }
    const float width = view->rect().width;
    float s = 0.0f;
    const int maxChapterId = MgrChapter::getInstance()->maxChapterId();
    for (int id = 1; id <= maxChapterId; ++id) {
        // A failed instantiation ends the row; s has then counted just the pages made, so the
        // content width still fits them.
        Engine::GameObject* page = MainCanvas::GameInstantiate(chapterPrefab.get(), content);
        if (page == nullptr) {
            break;
        }
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(page->transform())) {
            // Centres the first page in the view and sets the others pageWidth apart. With a view
            // 1200 wide and pageWidth 1100, the centres lie at 600, 1700 and 2800.
            rect->SetAnchoredPosition({width * 0.5f + s, rect->anchoredPosition().y});
        }
        if (auto* comp = page->GetComponent<ChapterComp>()) {
            comp->ShowChapter(id);
        }
        if (auto* scale = page->GetComponent<ScalePage>()) {
            scale->pageWidth = width;
        }
        s += pageWidth;
    }
    // The loop adds pageWidth once too often for the last centre, so one is taken off. Three pages
    // in the example give 1200 + 3300 - 1100 = 3400, which leaves half a view beyond the last
    // centre.
    content->SetSizeDelta({width + s - pageWidth, content->sizeDelta().y});
    // The pager is told to recalculate once the pages and the content width are in place, and
    // before ToChapter asks it to move.
    pager->RecaculatePage(pageWidth);
    ToChapter(MgrRoot::getInstance()->dataRoot->selectChapterId);
}

void ChapterSelect::OnDestroy()
{
    if (PageView* pager = pageView.get()) {
        pager->OnPageChanged.Remove(_pageChanged);
        pager->OnPageBeginDrag.Remove(_beginDrag);
        pager->OnPageEndDrag.Remove(_endDrag);
    }
}

void ChapterSelect::ToChapter(int chapterId)
{
    // Set before PageTo below, so that a page change reported for this chapter is recognised as
    // already handled.
    _chapterId = chapterId;
    MgrChapter* chapters = MgrChapter::getInstance();
    // A chapter without saved data counts as locked.
    const bool locked = chapters->GetChapterData(chapterId) == nullptr;
    if (const MgrChapter::ChapterTemplate* tmpl = chapters->GetChapterTemplate(chapterId)) {
        Utility::GameUI::SetText(txtName.get(), tmpl->name);
    }
    if (btSelect.get() != nullptr) {
        btSelect->gameObject()->SetActive(!locked);
    }
    if (txtUnlock.get() != nullptr) {
        txtUnlock->gameObject()->SetActive(locked);
        // The hint names the chapter before this one; without a template for it, the label keeps
        // its text.
        const MgrChapter::ChapterTemplate* previous = chapters->GetChapterTemplate(chapterId - 1);
        if (locked && previous != nullptr) {
            Utility::GameUI::SetText(txtUnlock.get(), std::nullopt, previous->name);
        }
    }
    if (PageView* pager = pageView.get()) {
        pager->PageTo(chapterId - 1, true);
    }
}

void ChapterSelect::DoConfirm()
{
    // Repeats the lock test that hides the button, since this method can also be called directly.
    if (MgrChapter::getInstance()->GetChapterData(_chapterId) == nullptr) {
        return;
    }
    MgrRoot::getInstance()->dataRoot->selectChapterId = _chapterId;
    MgrRoot::SetDirty();
    DoClose();
}

void ChapterSelect::DoClose()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->PopSecondaryView(std::string(ViewName));
    }
}

} // namespace Game
