#pragma once
// The range check both kinds of area trigger share: a sphere or a box on the ground around the
// trigger, or no range at all.
#include <optional>
#include <span>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Game {

enum TriggerRangeShape { TriggerRange_None = 0, TriggerRange_Box = 1, TriggerRange_Sphere = 2 };

// How many colliders on `layer` the range holds (written to `found`); nothing without a range.
std::optional<int> OverlapTriggerRange(const Engine::Transform& at, int rangeType, float rangeA, float rangeB,
    int layer, std::span<Engine::Collider*> found);

} // namespace Game
