#include "framework/ui/StageAlert.h"

#include "engine/Log.h"

namespace Game {

void StageAlert::internalShow(const std::string& title, const std::string& text, const std::optional<std::string>&,
    const std::optional<std::string>&, bool, bool, bool, Action, Action)
{
    Engine::Debug::Log("StageAlert " + title + " " + text);
}

void StageAlert::ShowAlert(const std::string& titleKey, const std::string& textKey, Action ok)
{
    internalShow(titleKey, textKey, std::nullopt, std::nullopt, false, true, true, std::move(ok), nullptr);
}

} // namespace Game
