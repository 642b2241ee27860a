#pragma once
// Leaving the game for a web page or the store page.
#include "engine/TypeName.h"

#include <string_view>

namespace Utility {

class GameWebUtil {
    QV_TYPE_NAME("Utility.GameWebUtil")

public:
    static void OpenAppStore(std::string_view appID);
    static void OpenURL(std::string_view url);
};

} // namespace Utility
