#pragma once
// The step-back search enemies use to find a place to move to: from `from` units along `dir`
// toward `origin`, `step` at a time, the first point the registry finds walkable.
#include "engine/Math.h"

class EnemyController;

struct WalkableSearch {
    bool found = false;
    // Where the search stopped: the walkable point's distance, or past the last one tried.
    float distance = 0.0f;
    Engine::Vector3 point{0.0f};
    float groundY = 0.0f;

    // Tries distances from `from` down while above 0 and at least `minDistance`; with no registry
    // nothing is tried. `radius` is the agent's (0: the registry's default); `step` the caller's,
    // its least step already applied.
    static WalkableSearch StepBack(const EnemyController* registry, const Engine::Vector3& origin,
        const Engine::Vector3& dir, float from, float radius, float step, float minDistance = 0.0f);
};
