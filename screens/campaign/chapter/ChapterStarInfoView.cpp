/*
 * Draws one row per star by switching between a lit and a grey node, then writes the star's
 * condition and reward into the label of the node that is showing. A chapter without a template
 * leaves the panel untouched.
 */
#include "screens/campaign/chapter/ChapterStarInfoView.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrChapterStar.h"

namespace Game {

QV_REGISTER_TYPE(ChapterStarInfoView)

void ChapterStarInfoView::Show(int chapterId)
{
    MgrChapterStar* stars = MgrChapterStar::getInstance();
    const MgrChapterStar::ChapterStarTemplate* tmpl = stars->GetChapterStarTemplate(chapterId);
    if (tmpl == nullptr) {
        return;
    }
    const int earned = stars->GetChapterStar(chapterId);
    // A missing list counts as zero, which keeps the loop from ever dereferencing it.
    const size_t count = tmpl->starInfos.has_value() ? tmpl->starInfos->size() : 0;
    for (size_t i = 0; i < starInfos.size(); ++i) {
        StarInfo& row = starInfos[i];
        // With 2 stars earned, rows 0 and 1 are lit and row 2 is grey.
        const bool lit = static_cast<int>(i) < earned;
        if (row.nodeStar.get() != nullptr) {
            row.nodeStar->gameObject()->SetActive(lit);
        }
        if (row.nodeStarGray.get() != nullptr) {
            row.nodeStarGray->gameObject()->SetActive(!lit);
        }
        // Rows beyond the chapter's stars keep their designed texts.
        if (i >= count) {
            continue;
        }
        const auto& info = (*tmpl->starInfos)[i];
        Utility::GameUI::SetText(
            (lit ? row.txtStarDesc : row.txtStarGrayDesc).get(), std::nullopt, info.conditionDesc, info.rwdDesc);
    }
}

} // namespace Game
