#pragma once
// Whether a fast patrol is left today, by video or by diamonds: a daily refresh since the last
// count gives the day's uses back.
namespace Game {

class PatrolFastUses {
public:
    static bool HasAdv();
    static bool HasDiamond();
};

} // namespace Game
