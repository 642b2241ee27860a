/*
 * Fills the hint's labels with the reward text of each star of a chapter, in star order.
 */
#include "screens/campaign/chapter/ChapterStarHint.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrChapterStar.h"

namespace Game {

QV_REGISTER_TYPE(ChapterStarHint)

void ChapterStarHint::Show(int chapterId)
{
    const MgrChapterStar::ChapterStarTemplate* tmpl = MgrChapterStar::getInstance()->GetChapterStarTemplate(chapterId);
    if (tmpl == nullptr || !tmpl->starInfos.has_value()) {
        return;
    }
    const auto& infos = *tmpl->starInfos;
    // The shorter list sets the end, so surplus labels keep their text and surplus infos are
    // dropped.
    for (size_t i = 0; i < txtDescs.size() && i < infos.size(); ++i) {
        Utility::GameUI::SetText(txtDescs[i].get(), std::nullopt, infos[i].rwdDesc);
    }
}

} // namespace Game
