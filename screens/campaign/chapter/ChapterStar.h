#pragma once
// A chapter's star row: the saved stars of a chapter at once, or a bare count with a staggered
// appear (the win screen). A press on a chapter's row opens a hint listing what its stars give.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/chapter/ChapterStarInfoView.h"
#include "screens/campaign/chapter/ChapterStarNode.h"

#include <vector>

namespace Game {

class ChapterStar : public Engine::Component {
    QV_COMPONENT(ChapterStar, Engine::Component, "Game.ChapterStar")
    QV_FIELDS(starNodes, starShowDelay, chapterStarHintPrefab, chapterStarInfoView)

public:
    std::vector<Engine::Ref<ChapterStarNode>> starNodes;
    // Seconds between the appear of two stars.
    float starShowDelay = 0.5f;
    Engine::Ref<Engine::GameObject> chapterStarHintPrefab;
    Engine::Ref<ChapterStarInfoView> chapterStarInfoView;

    void DoChapterStarShow(int chapterId);
    void DoStarShow(int star);
    void ShowHint();

    // 0 while the row shows a bare count.
    int chapterId() const { return _chapterId; }

private:
    void _starShow(int chapterStar, bool skipAnima);

    int _chapterId = 0;
};

} // namespace Game
