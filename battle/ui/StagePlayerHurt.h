#pragma once
// The full-screen flash when a hero is hurt. Only the entry damage intake calls is here; the
// flash comes with the battle displays.
namespace Game {

class StagePlayerHurt {
public:
    static void OnPlayerHurt() {}
};

} // namespace Game
