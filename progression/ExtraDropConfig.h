#pragma once
// The root of a drop table file: {"configs":[template, ...]}.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "progression/ExtraDropTemplate.h"

#include <optional>
#include <vector>

namespace Game {

class ExtraDropConfig {
    QV_TYPE_NAME("Game.ExtraDropConfig")

public:
    std::optional<std::vector<ExtraDropTemplate>> configs;

    QV_JSON(ExtraDropConfig, configs)
};

} // namespace Game
