#pragma once
// Saved id sets as arrays of 32-bit words: id n is bit (n - 1) % bitsPerWord of word
// (n - 1) / bitsPerWord. The array grows with zero words; an absent array is an empty set;
// ids below 1 are never in a set.
#include <cstdint>
#include <optional>
#include <vector>

namespace Utility {

class IdBitSet {
public:
    using Words = std::optional<std::vector<int32_t>>;

    static bool IsSet(const Words& words, int32_t id, int bitsPerWord)
    {
        if (id < 1 || !words) {
            return false;
        }
        const size_t word = static_cast<size_t>(id - 1) / static_cast<size_t>(bitsPerWord);
        const int bit = (id - 1) % bitsPerWord;
        return word < words->size() && (static_cast<uint32_t>((*words)[word]) >> bit & 1u) != 0;
    }

    // False when the id cannot be set.
    static bool Set(Words& words, int32_t id, int bitsPerWord)
    {
        if (id < 1) {
            return false;
        }
        const size_t word = static_cast<size_t>(id - 1) / static_cast<size_t>(bitsPerWord);
        const int bit = (id - 1) % bitsPerWord;
        if (!words) {
            words.emplace();
        }
        if (words->size() < word + 1) {
            words->resize(word + 1, 0);
        }
        int32_t& slot = (*words)[word];
        slot = static_cast<int32_t>(static_cast<uint32_t>(slot) | (1u << bit));
        return true;
    }
};

} // namespace Utility
