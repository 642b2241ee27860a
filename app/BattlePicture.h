#pragma once
// A top view of what the battle camera looks at, as an SVG picture for people: the ground, walls
// and doors, heroes, enemies with their health, bullets, pickups and attack warnings. It only
// reads the scene: fields and transforms, never a call that could change the game's state, so a
// run with pictures plays exactly as one without.
#include <string>

namespace App {

class BattlePicture {
public:
    // The picture of the current frame; a note in place of the view when no camera is found.
    static std::string Render();
    // False when the file cannot be written.
    static bool Write(const std::string& path);
};

} // namespace App
