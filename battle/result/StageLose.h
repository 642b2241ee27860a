#pragma once
// The lose view, after a wipe-out or when the player leaves the run: closes the run like the win
// view, without counting the stage in which the squad fell.
#include "battle/result/GameLevelShower.h"
#include "battle/result/StageLoot.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class StageLose : public Engine::Component {
    QV_COMPONENT(StageLose, Engine::Component, "Game.StageLose")
    QV_FIELDS(txtChapter, txtStage, stageLoot, txtCheat, ndNewBest, levelShower)

public:
    static constexpr const char* ViewName = "StageLose";

    Engine::Ref<Engine::Graphic> txtChapter;
    Engine::Ref<Engine::Graphic> txtStage;
    Engine::Ref<StageLoot> stageLoot;
    Engine::Ref<Engine::Graphic> txtCheat;
    Engine::Ref<Engine::RectTransform> ndNewBest;
    Engine::Ref<GameLevelShower> levelShower;

    void DoClose();

    void Awake() override;
    void Start() override;

    bool isCanClose() const { return _isCanClose; }

private:
    bool _isCanClose = false;
};

} // namespace Game
