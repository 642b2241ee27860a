#include "framework/ui/StageAlert.h"

#include "engine/Log.h"

namespace Game {

void StageAlert::internalShow(const std::string& title, const std::string& text, const std::optional<std::string>&,
    const std::optional<std::string>&, bool, bool, bool, Action, Action)
{
    Engine::Debug::Log("StageAlert " + title + " " + text);
}

} // namespace Game
