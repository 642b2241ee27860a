/*
 * Hands out table indexes paired with a generation number and reuses released ones. Release raises
 * the entry's generation, so a slot kept from before no longer matches and resolves to null. Entry
 * 0 is a placeholder that is never handed out.
 */
#include "framework/effect/GameEffectSlots.h"

namespace Game {

GameEffectSlots& GameEffectSlots::Table()
{
    // Never freed: descriptors in static storage may release their slot at exit.
    static GameEffectSlots* table = new GameEffectSlots();
    return *table;
}

GameEffectSlots::Slot GameEffectSlots::Acquire(GameEffect* effect)
{
    GameEffectSlots& t = Table();
    uint32_t index = 0;
    if (!t._free.empty()) {
        index = t._free.back();
        t._free.pop_back();
    } else {
        index = static_cast<uint32_t>(t._entries.size());
        t._entries.emplace_back();
    }
    Entry& e = t._entries[index];
    e.effect = effect;
    return Slot{index, e.generation};
}

void GameEffectSlots::Release(Slot slot)
{
    GameEffectSlots& t = Table();
    // A second release of the same slot fails the generation check, so its index cannot enter the
    // free list twice.
    if (slot.index == 0 || slot.index >= t._entries.size() || t._entries[slot.index].generation != slot.generation) {
        return;
    }
    Entry& e = t._entries[slot.index];
    e.effect = nullptr;
    // After slot {5, 1} is released, index 5 is next handed out as {5, 2}, and {5, 1} finds
    // nothing.
    ++e.generation;
    t._free.push_back(slot.index);
}

GameEffect* GameEffectSlots::Resolve(Slot slot)
{
    const GameEffectSlots& t = Table();
    if (slot.index == 0 || slot.index >= t._entries.size()) {
        return nullptr;
    }
    const Entry& e = t._entries[slot.index];
    return e.generation == slot.generation ? e.effect : nullptr;
}

} // namespace Game
