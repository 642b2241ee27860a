#pragma once
// The number over an enemy hit critically, with a camera shake and a vibration.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "hero/camera/CameraShake.h"

#include <vector>

namespace Game {

class CriticalShower : public Engine::Component {
    QV_COMPONENT(CriticalShower, Engine::Component, "Game.CriticalShower")

public:
    Engine::Ref<Engine::Graphic> desc;
    // Vibrate the device.
    bool handheld = true;
    std::vector<CameraShake::ShakeInfo> shakes;
    QV_FIELDS(desc, handheld, shakes)

    void Show(int damage);
};

} // namespace Game
