/*
 * Fills the page from the player's chapter data and the chapter's template, which are looked up
 * separately, so a chapter without data still gets its texts beside the locked picture.
 */
#include "screens/campaign/chapter/ChapterComp.h"

#include "engine/GameObject.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrChapter.h"

namespace Game {

QV_REGISTER_TYPE(ChapterComp)

void ChapterComp::ShowChapter(int chapterId)
{
    MgrChapter* chapters = MgrChapter::getInstance();
    const MgrChapter::ChapterData* data = chapters->GetChapterData(chapterId);
    // A record with chapterId 0 counts as not opened, just like a missing one.
    const bool opened = data != nullptr && data->chapterId != 0;
    Utility::GameUI::SetSprite(imgIcon.get(),
        Utility::TextFormat::Format(opened ? "MainScene/Chapter/{0}" : "MainScene/Chapter/{0}unlock", {chapterId}));
    if (imgLock.get() != nullptr) {
        imgLock->gameObject()->SetActive(!opened);
    }
    // Without a template the texts keep what they showed before.
    if (const MgrChapter::ChapterTemplate* tmpl = chapters->GetChapterTemplate(chapterId)) {
        Utility::GameUI::SetText(txtMission.get(), std::nullopt, tmpl->stageCount());
        Utility::GameUI::SetText(txtDesc.get(), tmpl->desc);
    }
    if (ChapterStar* stars = chapterStar.get()) {
        stars->DoChapterStarShow(chapterId);
    }
}

} // namespace Game
