/*
 * Declares a popup that takes finished totals instead of pieces. Show fills it in one call and
 * nothing is kept apart from the widgets.
 */
#pragma once
// The popup with what a bulk dismantle gave.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/equip/DismantleStyle.h"

#include <cstdint>
#include <vector>

namespace Game {

class EquipDismantleViewResult : public Engine::Component {
    QV_COMPONENT(EquipDismantleViewResult, Engine::Component, "Game.EquipDismantleViewResult")
    QV_FIELDS(styles)

public:
    static constexpr const char* ViewName = "EquipDismantleViewResult";

    std::vector<DismantleStyle> styles;

    // Returns null when the popup cannot be opened. The totals are 64-bit because they sum many
    // pieces.
    static EquipDismantleViewResult* Show(const Engine::GameObject* prefab, int64_t totalCoin, int64_t totalIron);
    void DoClose();
};

} // namespace Game
