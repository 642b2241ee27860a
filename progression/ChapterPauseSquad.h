#pragma once
// A hero joined inside the current room, after the run's snapshot was written at the room's entry.

namespace Game {

// Writes the snapshot's squad, the current room's join and the heroes' health again, so a resumed
// run keeps the hero; the rest of the record stays as the room's entry wrote it. Without a run
// snapshot on disk it does nothing.
void SaveChapterPauseSquad();

} // namespace Game
