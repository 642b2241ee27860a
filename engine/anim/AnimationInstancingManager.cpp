/*
 * Keeps the list of enabled instanced players, which they join and leave from their OnEnable and
 * OnDisable, and a list of the bundle paths requested.
 */
#include "engine/anim/AnimationInstancingManager.h"

#include "engine/Log.h"
#include "engine/anim/AnimationInstancing.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Ref<AnimationInstancing>>& Players()
{
    static std::vector<Ref<AnimationInstancing>> players;
    return players;
}
std::vector<std::string>& Bundles()
{
    static std::vector<std::string> bundles;
    return bundles;
}
} // namespace

void AnimationInstancingManager::Register(AnimationInstancing* player)
{
    auto& ps = Players();
    // A player already listed keeps its place and is not added twice.
    if (std::none_of(ps.begin(), ps.end(), [player](const auto& r) { return r.get() == player; })) {
        ps.emplace_back(player);
    }
}

void AnimationInstancingManager::Unregister(AnimationInstancing* player)
{
    auto& ps = Players();
    // Also sweeps out references that have become null; the order of the others stays.
    ps.erase(std::remove_if(ps.begin(), ps.end(), [player](const auto& r) { return !r || r.get() == player; }), ps.end());
}

std::vector<AnimationInstancing*> AnimationInstancingManager::instances()
{
    // Returns a copy, so a caller can go through it while players register or unregister.
    std::vector<AnimationInstancing*> out;
    for (const auto& r : Players()) {
        if (AnimationInstancing* p = r.get()) {
            out.push_back(p);
        }
    }
    return out;
}

// A player that stays enabled is missing from the list until it is enabled again.
void AnimationInstancingManager::Clear() { Players().clear(); }

Routine AnimationInstancingManager::LoadAnimationBundle(std::string path)
{
    // A path loaded twice is listed twice.
    Bundles().push_back(path);
    Debug::Log("Animation bundle " + path + " loaded");
    co_return;
}

const std::vector<std::string>& AnimationInstancingManager::loadedBundles() { return Bundles(); }

} // namespace Engine
