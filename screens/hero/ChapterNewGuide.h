#pragma once
// The popup that introduces a newly opened chapter, once per chapter.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class ChapterNewGuide : public Engine::Component {
    QV_COMPONENT(ChapterNewGuide, Engine::Component, "Game.ChapterNewGuide")

public:
    // The first opened chapter from 2 on not introduced yet; opens the popup for it.
    static void CheckGuideNewChapter(const Engine::GameObject* prefab);
    // Marks the chapter introduced and closes the popup.
    void DoClose();

    static int guideChapterId() { return _guideChapterId; }

private:
    // Shared by the check and the popup it opened; 0 for none.
    static inline int _guideChapterId = 0;
};

} // namespace Game
