#include "framework/ui/StageFloatStr.h"

#include "engine/Log.h"

namespace Game {

void StageFloatStr::Show(const std::string& key) { Engine::Debug::Log("StageFloatStr " + key); }

} // namespace Game
