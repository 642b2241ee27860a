#pragma once
// The solo scene's stage: it hands the room scene the trial's stage before the rooms are set up,
// and watches the fight; once the hero is down or every enemy is gone it shows the end panel,
// whose button (like the one always on screen) leaves through RoomSoloScene::DoQuit. Nothing of
// the chapter run is touched: no result views, no chapter completion.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game {

class RoomSoloStage : public Engine::Component {
    QV_COMPONENT(RoomSoloStage, Engine::Component, "Game.RoomSoloStage")
    QV_FIELDS(configPath, endPanel, txtResult, winKey, loseKey)

public:
    static constexpr int CheckInterval = 500;

    // The stage configuration of the trial's rooms.
    std::string configPath;
    Engine::Ref<Engine::RectTransform> endPanel;
    Engine::Ref<Engine::Graphic> txtResult;
    std::string winKey = "SoloTrialWin";
    std::string loseKey = "SoloTrialLose";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // While a solo scene is up: its fight leaves the saved run and the chapter progress alone.
    static bool IsSoloScene() { return _soloSceneUp; }

    // True while the fight goes on.
    bool OnStageCheck();
    bool isOver() const { return _isOver; }

private:
    void _end(bool won);

    bool _isOver = false;
    static inline bool _soloSceneUp = false;
};

} // namespace Game
