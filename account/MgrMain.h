#pragma once
// A test component: simplified launches of chapter 1 and of the run snapshot from buttons, without
// resetting, paying or committing anything.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class MgrMain : public Engine::Component {
    QV_COMPONENT(MgrMain, Engine::Component, "Game.MgrMain")

public:
    void TestOpen();
    void TestReopen();
};

} // namespace Game
