/*
 * Rewrites the diamond count on a real-time countdown and registers its object as a global view
 * whenever it is enabled.
 */
#include "battle/ui/StageDiamond.h"

#include "account/MgrRootCtrl.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(StageDiamond)
QV_REGISTER_METHODS(StageDiamond, OnClickDiamond)

void StageDiamond::OnEnable()
{
    MgrRootCtrl::SetGlobalView(GlobalViewTag, gameObject());
}

void StageDiamond::Update()
{
    _timeTick -= Engine::Time::unscaledDeltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    // The countdown starts at 0, so the first Update writes the text at once; each restart takes
    // the full interval.
    _timeTick = RefreshInterval;
    Utility::GameUI::SetText(txtDiamond.get(), "{0}", ExtraDropMgr::GetRealDiamond());
}

void StageDiamond::OnClickDiamond() { StageShopDiamond::Show(0, nullptr, nullptr); }

} // namespace Game
