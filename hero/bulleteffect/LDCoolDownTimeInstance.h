#pragma once
// A handle on the scene's cool-down store bound to one system tag. It holds only the tag, so a
// handle kept across scenes always reaches the store of the current battle scene.
#include <string>

namespace Game {

class LDCoolDownTimeInstance {
public:
    explicit LDCoolDownTimeInstance(std::string sysTag);

    bool TryUpdateCoolDownTime(int playerId, int key, int coolDownTime) const;
    bool IsCoolDownTime(int playerId, int key) const;
    void UpdateCoolDownTime(int playerId, int key, int coolDownTime) const;

private:
    std::string _sysTag;
};

} // namespace Game
