#pragma once
// Guaranteed stage drops: at chapter launch the chapter's forced-drop table is rolled into
// records of the run state; each stage start counts the drop events the rest of the stage will
// certainly bring, and each such event draws whether one of the pending forced drops falls now.
#include "engine/TypeName.h"

#include <functional>

namespace Game {

class RoomScene;

class ForceStageDropMgr {
    QV_TYPE_NAME("Game.ForceStageDropMgr")

public:
    static void InitializeForceStageDrop(int forceStageDropId);
    // At the start of a stage's room scene, before any drop: recounts the current stage's events.
    static void PrepareForceStageDrop(const RoomScene& rScene);
    // One drop event of withDropId: calls dropFunc(forceDropId) for each forced drop due now.
    static void CaculateForceStageDrop(int withDropId, const std::function<void(int)>& dropFunc);
};

} // namespace Game
