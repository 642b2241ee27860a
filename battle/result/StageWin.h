#pragma once
// The win view: closes the run (loot to the account, snapshot gone, chapter end committed,
// experience added), then shows the loot, the stars won and the level bar; closable once its
// appear animation has ended.
#include "battle/result/GameLevelShower.h"
#include "battle/result/StageLoot.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/chapter/ChapterStar.h"

namespace Game {

class StageWin : public Engine::Component {
    QV_COMPONENT(StageWin, Engine::Component, "Game.StageWin")
    QV_FIELDS(txtChapter, stageLoot, txtCheat, ndNewBest, levelShower, chapterStar)

public:
    static constexpr const char* ViewName = "StageWin";

    Engine::Ref<Engine::Graphic> txtChapter;
    Engine::Ref<StageLoot> stageLoot;
    Engine::Ref<Engine::Graphic> txtCheat;
    Engine::Ref<Engine::RectTransform> ndNewBest;
    Engine::Ref<GameLevelShower> levelShower;
    Engine::Ref<ChapterStar> chapterStar;

    // The close button; ignored until the view has appeared.
    void DoClose();

    void Awake() override;
    void Start() override;

    bool isCanClose() const { return _isCanClose; }

private:
    bool _isCanClose = false;
};

} // namespace Game
