/*
 * Looks up each identifier in the host settings on every call, with nothing cached here.
 */
#include "framework/sdk/SdkParameters.h"

#include "engine/Application.h"
#include "framework/sdk/SdkSettings.h"

namespace QV {

std::string SdkParameters::AdAppKey() { return SdkSettings::Text("sdk.adAppKey", "7b0e94af"); }
std::string SdkParameters::VarnothAppId() { return SdkSettings::Text("sdk.varnothAppId", ""); }
std::string SdkParameters::VarnothRewardAdIdIos() { return SdkSettings::Text("sdk.varnothRewardAdIdIos", ""); }
std::string SdkParameters::VarnothRewardAdIdAndroid() { return SdkSettings::Text("sdk.varnothRewardAdIdAndroid", ""); }

int SdkParameters::VarnothReloadWaitTime()
{
    // Only a JSON integer is accepted: 5000 is used as it stands, while "5000" or 5000.5 gives
    // 30000.
    const Engine::Json value = Engine::Application::Setting("sdk.varnothReloadWaitTime");
    return value.is_number_integer() ? value.get<int>() : 30000;
}

} // namespace QV
