/*
 * Hands out bump storage from a list of chunks kept per thread. Rewind moves the position back and
 * frees nothing, so everything allocated after the mark becomes invalid at once.
 */
#include "account/SaveText.h"

#include <algorithm>

namespace Game {

namespace {
constexpr size_t kChunkBytes = 64 * 1024;

struct Arena {
    std::vector<std::pair<std::unique_ptr<std::byte[]>, size_t>> chunks;
    size_t chunk = 0;
    size_t used = 0;
};
// Per thread: a text written on another thread never shares this one's storage.
Arena& ThisThreadArena()
{
    thread_local Arena arena;
    return arena;
}
} // namespace

void* SaveText::Allocate(size_t bytes, size_t align)
{
    Arena& arena = ThisThreadArena();
    for (;;) {
        if (arena.chunk < arena.chunks.size()) {
            // Rounds the offset up to the alignment: 13 used with align 8 gives 16.
            const size_t at = (arena.used + align - 1) / align * align;
            if (at + bytes <= arena.chunks[arena.chunk].second) {
                arena.used = at + bytes;
                return arena.chunks[arena.chunk].first.get() + at;
            }
            // The rest of a chunk that is too small stays unused until a rewind.
            ++arena.chunk;
            arena.used = 0;
            continue;
        }
        // A request above 64 KiB gets a chunk of its own size.
        const size_t size = std::max(bytes + align, kChunkBytes);
        arena.chunks.emplace_back(std::make_unique<std::byte[]>(size), size);
        arena.chunk = arena.chunks.size() - 1;
        arena.used = 0;
    }
}

SaveText::Mark SaveText::Here()
{
    const Arena& arena = ThisThreadArena();
    return {arena.chunk, arena.used};
}

void SaveText::Rewind(Mark mark)
{
    Arena& arena = ThisThreadArena();
    arena.chunk = mark.chunk;
    arena.used = mark.used;
}

} // namespace Game
