#pragma once
// Host settings read by the SDK layer, with their defaults.
#include <string>
#include <string_view>

namespace QV {

class SdkSettings {
public:
    static std::string Text(std::string_view key, std::string_view fallback);
    // A setting in seconds as whole milliseconds, held to [0, 1 h].
    static int Milliseconds(std::string_view key, double fallbackSeconds);
};

} // namespace QV
