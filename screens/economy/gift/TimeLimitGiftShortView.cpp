#include "screens/economy/gift/TimeLimitGiftShortView.h"

#include "account/MgrEdition.h"
#include "engine/Time.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/TimeLimitGiftView.h"

namespace Game {

QV_REGISTER_TYPE(TimeLimitGiftShortView)
QV_REGISTER_METHODS(TimeLimitGiftShortView, OnClick)

void TimeLimitGiftShortView::Update()
{
    _activeCheckTick -= Engine::Time::deltaTime();
    if (_activeCheckTick > 0.0f) {
        return;
    }
    _activeCheckTick = 3.0f;
    // Asking also starts the clock of a gift whose condition is met for the first time.
    const bool open = MgrTimeLimitGift::getInstance()->HasActiveTimeLimitGift();
    ScreenNodes::SetShown(
        nodeShow.get(), MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_TimeLimitGift) && open);
}

void TimeLimitGiftShortView::OnClick() { TimeLimitGiftView::DoShow(viewPrefab.get()); }

} // namespace Game
