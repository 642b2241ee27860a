/*
 * Drives a row of star nodes from either a chapter's saved stars or a bare count, both through
 * _starShow. The mode is remembered in _chapterId, which decides whether ShowHint has a chapter to
 * explain.
 */
#include "screens/campaign/chapter/ChapterStar.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrChapterStar.h"
#include "screens/campaign/chapter/ChapterStarHint.h"

namespace Game {

QV_REGISTER_TYPE(ChapterStar)
QV_REGISTER_METHODS(ChapterStar, ShowHint)

void ChapterStar::DoChapterStarShow(int chapterId)
{
    _chapterId = chapterId;
    _starShow(MgrChapterStar::getInstance()->GetChapterStar(chapterId), true);
    if (ChapterStarInfoView* info = chapterStarInfoView.get()) {
        info->Show(chapterId);
    }
}

void ChapterStar::DoStarShow(int star)
{
    // Zero makes ShowHint return early, as a bare count belongs to no chapter.
    _chapterId = 0;
    _starShow(star, false);
}

void ChapterStar::_starShow(int chapterStar, bool skipAnima)
{
    for (size_t i = 0; i < starNodes.size(); ++i) {
        if (ChapterStarNode* node = starNodes[i].get()) {
            const int index = static_cast<int>(i);
            // Nodes from index chapterStar on are grey, and they take their turn in the stagger
            // too. A count of 2 over three nodes with a delay of 0.5 lights the first two and
            // starts them at 0, 0.5 and 1 second.
            node->ShowStar(index >= chapterStar, skipAnima ? -1.0f : starShowDelay * static_cast<float>(index));
        }
    }
}

void ChapterStar::ShowHint()
{
    ViewStack* stack = ViewStack::getInstance();
    const Engine::GameObject* prefab = chapterStarHintPrefab.get();
    if (stack == nullptr || _chapterId <= 0 || prefab == nullptr) {
        return;
    }
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (rect == nullptr) {
        return;
    }
    // Copied so that the callback captures plain values and does not depend on this component.
    const int chapterId = _chapterId;
    stack->CreateHintView(
        [prefab, chapterId](Engine::GameObject* hint) {
            Engine::GameObject* content = MainCanvas::GameInstantiate(prefab, hint->transform());
            if (auto* fill = content->GetComponent<ChapterStarHint>()) {
                fill->Show(chapterId);
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(rect));
}

} // namespace Game
