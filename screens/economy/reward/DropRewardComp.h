#pragma once
// What every reward widget keeps: the reward last drawn and the press action.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/economy/reward/IDropRewardComp.h"

namespace Game {

class DropRewardComp : public Engine::Component, public IDropRewardComp {
    QV_COMPONENT(DropRewardComp, Engine::Component, "Game.DropRewardComp")

public:
    void Show(const ExtraDropInstance& drop, ClickFunc clickFunc) override;
    std::optional<ExtraDropInstance> GetDrop() const override { return _drop; }
    void OnClick();

protected:
    virtual void _draw(const ExtraDropInstance& /*drop*/) {}

private:
    std::optional<ExtraDropInstance> _drop;
    ClickFunc _clickFunc;
};

} // namespace Game
