/*
 * Reads SDK identifiers and a wait time from the application settings, using a fallback when a
 * value is not of the expected type. Each call reads the setting again.
 */
#include "framework/SdkParameters.h"

#include "engine/Application.h"

namespace QV {

namespace {
std::string TextSetting(const char* key, const char* fallback)
{
    const Engine::Json value = Engine::Application::Setting(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}
} // namespace

std::string SdkParameters::AdAppKey() { return TextSetting("sdk.adAppKey", "7b0e94af"); }
std::string SdkParameters::VarnothAppId() { return TextSetting("sdk.varnothAppId", ""); }
std::string SdkParameters::VarnothRewardAdIdIos() { return TextSetting("sdk.varnothRewardAdIdIos", ""); }
std::string SdkParameters::VarnothRewardAdIdAndroid() { return TextSetting("sdk.varnothRewardAdIdAndroid", ""); }

int SdkParameters::VarnothReloadWaitTime()
{
    const Engine::Json value = Engine::Application::Setting("sdk.varnothReloadWaitTime");
    // Only a JSON integer is accepted; 5000.0 or "5000" in quotes gives 30000.
    return value.is_number_integer() ? value.get<int>() : 30000;
}

} // namespace QV
