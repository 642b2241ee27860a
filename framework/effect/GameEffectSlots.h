#pragma once
// Generational slots for effect descriptors. A descriptor lives inside the component that embeds
// it, which may be gone (or its storage reused) before an instance the descriptor made comes to
// its end; the end callback holds a slot and finds the descriptor only while it still exists.
#include <cstdint>
#include <vector>

namespace Game {

class GameEffect;

class GameEffectSlots {
public:
    struct Slot {
        uint32_t index = 0; // 0 is none
        uint32_t generation = 0;
    };

    static Slot Acquire(GameEffect* effect);
    static void Release(Slot slot);
    // The descriptor, or null once it was released.
    static GameEffect* Resolve(Slot slot);

private:
    struct Entry {
        GameEffect* effect = nullptr;
        uint32_t generation = 1;
    };
    static GameEffectSlots& Table();

    std::vector<Entry> _entries{Entry{}};
    std::vector<uint32_t> _free;
};

} // namespace Game
