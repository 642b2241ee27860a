#pragma once
// The sub-marker list the group markers keep: reused in order, fetched when short, trimmed to
// what the last layout used.
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <vector>

class WarnPool {
public:
    // The sub-marker at index used, fetched and appended when the list is that short (with a
    // uniform scale when one is given); null when the pool gives nothing.
    static Engine::GameObject* Next(std::vector<Engine::Ref<Engine::GameObject>>& list, int used,
        const Engine::GameObject* prefab, const float* scale);
    // Sub-markers from index keep on go back to the pool and leave the list.
    static void Trim(std::vector<Engine::Ref<Engine::GameObject>>& list, int keep);
};
