#pragma once
// A touch object whose unlock bar runs on scaled time: it stands still while the battle is held.
#include "battle/chest/DropTouchObject.h"

namespace Game {

class DropJiyinyaoji : public DropTouchObject {
    QV_COMPONENT(DropJiyinyaoji, DropTouchObject, "Game.DropJiyinyaoji")

public:
    void Awake() override;

protected:
    float BarDelta() const override;
};

} // namespace Game
