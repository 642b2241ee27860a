#pragma once
// The memory of engine objects (scene objects, components, transforms, assets), kept when an
// object is freed and handed to the next object of the same size, so instantiating what was
// destroyed before allocates nothing. An object's memory is freed, and so kept, only at the end
// of the frame it was destroyed in (or when its owner goes); every object built in kept memory
// is constructed afresh and registers a new handle generation. In the sanitizer build the kept
// memory is poisoned, so a use after destroy is still reported.
#include <cstddef>

namespace Engine {

class ObjectStorage {
public:
    static void* Take(std::size_t size);
    static void Keep(void* memory, std::size_t size) noexcept;
    // Blocks kept now, of every size (tests and benchmarks).
    static std::size_t KeptCount();
    // Frees every kept block (the runtime's shutdown).
    static void Release() noexcept;
};

} // namespace Engine
