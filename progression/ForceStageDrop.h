#pragma once
// A guaranteed drop of one stage: forceDropId falls forceDropTimes times, spread over the drop
// events of withDropId that the stage still brings (withDropAmount, recounted at every stage start).
#include "engine/Json.h"
#include "engine/TypeName.h"

namespace Game {

class ForceStageDrop {
    QV_TYPE_NAME("Game.ForceStageDrop")

public:
    // 1 for the chapter's first stage.
    int stageId = 0;
    int withDropId = 0;
    int forceDropId = 0;
    int forceDropTimes = 0;
    int withDropAmount = 0;

    // withDropAmount is left 0: the next stage start counts it again.
    ForceStageDrop Clone() const
    {
        ForceStageDrop copy;
        copy.stageId = stageId;
        copy.withDropId = withDropId;
        copy.forceDropId = forceDropId;
        copy.forceDropTimes = forceDropTimes;
        return copy;
    }

    QV_JSON(ForceStageDrop, stageId, withDropId, forceDropId, forceDropTimes, withDropAmount)
};

} // namespace Game
