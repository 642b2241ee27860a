/*
 * Reads one host setting per call and uses the caller's fallback when the value is missing or of
 * another type.
 */
#include "framework/sdk/SdkSettings.h"

#include "engine/Application.h"

#include <algorithm>
#include <cmath>

namespace QV {

std::string SdkSettings::Text(std::string_view key, std::string_view fallback)
{
    const Engine::Json value = Engine::Application::Setting(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int SdkSettings::Milliseconds(std::string_view key, double fallbackSeconds)
{
    const Engine::Json value = Engine::Application::Setting(key);
    const double seconds = value.is_number() ? value.get<double>() : fallbackSeconds;
    // The fallback is clamped too. Clamping first keeps the result within int: 1.5 gives 1500, -2
    // gives 0 and 7200 gives 3600000.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 3600.0) * 1000.0));
}

} // namespace QV
