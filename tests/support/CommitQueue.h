#pragma once
// Commits as the queue holds them, for tests that check what an operation commits.
#include "engine/Json.h"

#include <vector>

namespace TestSupport {

// Switches the server on at an address where nothing answers, so commits stay queued.
void HoldCommits();
// The actions ({funcName, funcParams}) of the queued commits, oldest first.
std::vector<Engine::Json> QueuedCommitActions();

} // namespace TestSupport
