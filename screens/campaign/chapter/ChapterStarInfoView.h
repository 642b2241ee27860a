#pragma once
// The panel beside a chapter's star row: each star's condition and reward, earned ones lit.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game {

class ChapterStarInfoView : public Engine::Component {
    QV_COMPONENT(ChapterStarInfoView, Engine::Component, "Game.ChapterStarInfoView")
    QV_FIELDS(starInfos)

public:
    struct StarInfo {
        Engine::Ref<Engine::RectTransform> nodeStar;
        Engine::Ref<Engine::RectTransform> nodeStarGray;
        Engine::Ref<Engine::Graphic> txtStarDesc;
        Engine::Ref<Engine::Graphic> txtStarGrayDesc;
        QV_JSON(StarInfo, nodeStar, nodeStarGray, txtStarDesc, txtStarGrayDesc)
    };

    std::vector<StarInfo> starInfos;

    void Show(int chapterId);
};

} // namespace Game
