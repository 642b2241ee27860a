#pragma once
// Identifiers of the outside SDKs. They are host settings (assets/ProjectSettings.json), so no
// key lives in the code; the defaults are the shipped values.
#include <string>

namespace QV {

class SdkParameters {
public:
    // The ad-mediation SDK's app key: setting "sdk.adAppKey".
    static std::string AdAppKey();
    // The publisher edition's SDK ids, which nothing in this system reads.
    static std::string VarnothAppId();
    static std::string VarnothRewardAdIdIos();
    static std::string VarnothRewardAdIdAndroid();
    static int VarnothReloadWaitTime();
};

} // namespace QV
