#pragma once
// The main screen's chapter page: launches a run of the shown chapter after paying its action
// points, and at its start offers to continue an interrupted run or abandon it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "progression/MgrChapter.h"

namespace Game {

class ChapterPage : public Engine::Component {
    QV_COMPONENT(ChapterPage, Engine::Component, "Game.ChapterPage")
    QV_FIELDS(chapterNewGuidePrefab)

public:
    // The new-chapter popup.
    Engine::Ref<Engine::GameObject> chapterNewGuidePrefab;

    void Start() override;

    // Pays the chapter's action points and opens it; without enough points nothing is paid.
    void DoOpenChapter(const MgrChapter::ChapterTemplate& chapterTmpl);

    // The continue alert's two answers.
    static void ContinueChapterPause(const MgrChapter::ChapterPauseData& data);
    // The interrupted run ends as aborted: its loot is not applied and nothing of it stays.
    static void AbandonChapterPause(const MgrChapter::ChapterPauseData& data);
};

} // namespace Game
