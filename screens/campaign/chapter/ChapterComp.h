#pragma once
// One page of the chapter selection: picture (a locked variant for chapters not opened yet),
// stage count, description and star row.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "screens/campaign/chapter/ChapterStar.h"

namespace Game {

class ChapterComp : public Engine::Component {
    QV_COMPONENT(ChapterComp, Engine::Component, "Game.ChapterComp")
    QV_FIELDS(imgIcon, imgLock, txtMission, txtDesc, chapterStar)

public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> imgLock;
    Engine::Ref<Engine::Graphic> txtMission;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<ChapterStar> chapterStar;

    void ShowChapter(int chapterId);
};

} // namespace Game
