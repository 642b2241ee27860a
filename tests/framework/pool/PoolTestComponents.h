#pragma once
// Components and helpers for the pool tests.
#include "engine/Component.h"

#include <cstddef>

namespace PoolTest {

// Counts its life cycle steps.
class PoolProbe : public Engine::Component {
    QV_COMPONENT(PoolProbe, Engine::Component, "Test.PoolProbe")

public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// Counts heap allocations while alive. Needs the sanitizer runtime's allocation hooks;
// Available() is false in builds without it.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    static bool Available();
    size_t count() const;
};

} // namespace PoolTest
