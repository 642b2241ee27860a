#pragma once
// What a reward screen shows of a drop: its icons and an amount text.
#include "engine/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class DropShow {
public:
    std::optional<std::vector<std::string>> icons;
    std::string amount;
    QV_JSON(DropShow, icons, amount)
};

} // namespace Game
