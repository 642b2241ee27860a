#pragma once
// The registry of the instanced crowd players, and the load of their baked animation bundle
// (nothing to load headless: the routine records the path and ends at once).
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Engine {

class AnimationInstancing;

class AnimationInstancingManager {
public:
    static void Register(AnimationInstancing* player);
    static void Unregister(AnimationInstancing* player);
    // Players enabled since the last Clear, in the order they were enabled.
    static std::vector<AnimationInstancing*> instances();
    // Forgets every registered player (the battle scene's unload).
    static void Clear();
    static Routine LoadAnimationBundle(std::string path);
    static const std::vector<std::string>& loadedBundles();
};

} // namespace Engine
