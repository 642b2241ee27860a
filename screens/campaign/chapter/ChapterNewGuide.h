#pragma once
// The popup that introduces a newly opened chapter, once per chapter.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Game {

class ChapterNewGuide : public Engine::Component {
    QV_COMPONENT(ChapterNewGuide, Engine::Component, "Game.ChapterNewGuide")
    QV_FIELDS(txtDesc, imgIcon)

public:
    static constexpr const char* ViewName = "ChapterNewGuide";

    // The chapter's description and picture.
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::Image> imgIcon;

    // The first opened chapter from 2 on not introduced yet; opens the popup for it.
    static void CheckGuideNewChapter(const Engine::GameObject* prefab);
    // Marks the chapter introduced and closes the popup.
    void DoClose();
    void Awake() override;

    static int guideChapterId() { return _guideChapterId; }

private:
    // Shared by the check and the popup it opened; 0 for none.
    static inline int _guideChapterId = 0;
};

} // namespace Game
