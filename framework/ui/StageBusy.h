#pragma once
// The one shared busy indicator. Entry point only, until the user-interface framework's indicator
// takes its place: nothing is shown and the time-out never runs.
#include <functional>

namespace Game {

class StageBusy {
public:
    using Action = std::function<void()>;

    static void ShowBusy(Action autoCloseFunc);
    static void CloseBusy();
};

} // namespace Game
