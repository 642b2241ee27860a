/*
 * Hands web addresses to the engine unchanged, and builds Android market links from app ids for
 * store pages.
 */
#include "framework/config/GameWebUtil.h"

#include "engine/Application.h"

#include <string>

namespace Utility {

void GameWebUtil::OpenAppStore(std::string_view appID)
{
    Engine::Application::OpenURL("market://details?id=" + std::string(appID));
}

void GameWebUtil::OpenURL(std::string_view url) { Engine::Application::OpenURL(url); }

} // namespace Utility
