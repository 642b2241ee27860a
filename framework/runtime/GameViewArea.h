#pragma once
// What of the ground the battle camera sees, and the visibility that follows from it: once per
// frame, after the late update, every renderer that carries a visibility reporter is in view
// when its object's position lies inside that ground area. Without a battle camera everything
// stays in view.
#include "engine/Math.h"

#include <array>
#include <optional>

namespace Engine {
class Camera;
}

namespace Utility {

class GameVisible;

class GameViewArea {
public:
    using Outline = std::array<Engine::Vector3, 4>;

    // The main camera, else the first active one drawing to the screen.
    static const Engine::Camera* BattleCamera();
    // Where the screen's corners meet the ground plane (y = 0), in screen order.
    static Outline Footprint(const Engine::Camera& camera);
    // The battle camera's footprint; none without a battle camera.
    static std::optional<Outline> Current();
    // Inside the outline seen from above (x, z), its edges included.
    static bool Contains(const Outline& outline, const Engine::Vector3& point);

    // Reporters listed here get their renderer's view updated each frame.
    static void Watch(GameVisible* reporter);
    static void Unwatch(GameVisible* reporter);
    // The per-frame pass (run by the frame hook; tests may call it).
    static void UpdateView();
};

} // namespace Utility
