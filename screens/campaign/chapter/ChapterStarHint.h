#pragma once
// Content of the hint that lists what each star of a chapter gives.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game {

class ChapterStarHint : public Engine::Component {
    QV_COMPONENT(ChapterStarHint, Engine::Component, "Game.ChapterStarHint")
    QV_FIELDS(bg, txtDescs)

public:
    Engine::Ref<Engine::RectTransform> bg;
    // One per star.
    std::vector<Engine::Ref<Engine::Graphic>> txtDescs;

    void Show(int chapterId);
};

} // namespace Game
