#pragma once
// One dot for several types, each with the view it points to: shows while any of them holds
// and acknowledges each holding type whose view is on screen.
#include "guide/dot/UIDot.h"

#include <vector>

namespace Game {

class UIDotPlus : public UIDot {
    QV_COMPONENT(UIDotPlus, UIDot, "Game.UIDotPlus")
    QV_FIELDS(dotPlus)

public:
    class DotPlusInfo {
    public:
        MgrRedDot::DotType dotType = MgrRedDot::Tp_Survivors;
        Engine::Ref<Engine::RectTransform> targetView;

        QV_JSON(DotPlusInfo, dotType, targetView)
    };

    std::vector<DotPlusInfo> dotPlus;

protected:
    void _doUpdate() override;
};

} // namespace Game
