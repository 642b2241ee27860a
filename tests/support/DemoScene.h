#pragma once
// Demo scenes played in process: a run of one room on a seeded generator, a squad of demo heroes
// added to the roster, a chapter's battle scene on one stage, and a hero's body found by its id.
#include "engine/GameObject.h"

#include <cstdint>
#include <initializer_list>

namespace TestSupport {

// The run in its first room, the active generator the run's own, seeded; no mission parameter set.
void StartDemoRoomRun(uint32_t seed);
// The heroes owned and in the roster, in this order.
void AddDemoSquad(std::initializer_list<int> heroIds);
// A fresh run of the chapter with its battle scene loading the stage (a stage configuration path).
void LoadBattleStage(int chapterId, const char* stagePath, uint32_t seed);
// The active body of the hero; null when none fights.
Engine::GameObject* HeroBody(int heroId);

} // namespace TestSupport
