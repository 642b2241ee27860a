/*
 * Fills the win view in Awake and commits the chapter's result in Start. The shared result code
 * gets the address of _isCanClose and a callback that reveals the stars; until that flag is set,
 * DoClose does nothing.
 */
#include "battle/result/StageWin.h"

#include "battle/result/StageResultShared.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrChapter.h"
#include "progression/MgrChapterStar.h"

namespace Game {

QV_REGISTER_TYPE(StageWin)
QV_REGISTER_METHODS(StageWin, DoClose)

void StageWin::Awake()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    StageResultShared::OpenView(ViewName);
    _isCanClose = false;
    Utility::GameUI::SetText(txtChapter.get(), std::nullopt, g.chapterId);
    StageResultShared::ShowWinPercent(txtCheat.get());
    // Strictly less: with a best of 12, finishing 12 missions again is no new best. The comparison
    // is made before Start reports the new mission count.
    StageResultShared::ShowNewBest(gameObject(), ndNewBest.get() != nullptr ? ndNewBest->gameObject() : nullptr,
        g.bestMissionComplete < g.missionCount);
    // Hidden until the callback below shows them; the star count is also read only then.
    if (ChapterStar* stars = chapterStar.get()) {
        stars->gameObject()->SetActive(false);
    }
    // The callback holds a Ref instead of a raw pointer, so it can find out that the stars are
    // gone.
    const Engine::Ref<ChapterStar> starRef(chapterStar.get());
    StageResultShared::RegisterEvents(gameObject(), levelShower.get(), stageLoot.get(), "StageWinAppear", &_isCanClose,
        [starRef] {
            if (ChapterStar* stars = starRef.get()) {
                stars->gameObject()->SetActive(true);
                stars->DoStarShow(MgrChapterStar::getInstance()->GetChapterWinStar());
            }
        });
}

void StageWin::Start()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    MgrChapter::ChapterComplete();
    MgrChapter::ChapterCompleteAddExp(g.missionCount);
    MgrChapter::getInstance()->SetChapterMissionComplete(g.chapterId, g.missionCount);
}

void StageWin::DoClose()
{
    if (!_isCanClose) {
        return;
    }
    StageResultShared::CloseView(ViewName);
}

} // namespace Game
