#pragma once
// One display cell of a reward hint or a gift row: its amount text and up to a few icons.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/DropShow.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class HintRewardComp : public Engine::Component {
    QV_COMPONENT(HintRewardComp, Engine::Component, "Game.HintRewardComp")
    QV_FIELDS(txtAmount, icons)

public:
    Engine::Ref<Engine::Graphic> txtAmount;
    std::vector<Engine::Ref<Engine::Image>> icons;

    // The cell does not activate itself.
    void Show(const MgrBattlePass::BattlePassReward::DropShow& row);
    void Show(const DropShow& row);

private:
    void _show(const std::optional<std::vector<std::string>>& rowIcons, const std::string& amount);
};

} // namespace Game
