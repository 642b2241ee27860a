/*
 * Show stores the reward and press action before calling the _draw override, so GetDrop answers
 * even when nothing is drawn.
 */
#include "screens/economy/reward/DropRewardComp.h"

namespace Game {

QV_REGISTER_TYPE(DropRewardComp)
QV_REGISTER_METHODS(DropRewardComp, OnClick)

void DropRewardComp::Show(const ExtraDropInstance& drop, ClickFunc clickFunc)
{
    _drop = drop;
    _clickFunc = std::move(clickFunc);
    _draw(drop);
}

void DropRewardComp::OnClick()
{
    if (_clickFunc) {
        _clickFunc();
    }
}

} // namespace Game
