/*
 * Writes the hero's name and then sets the star rows, where row i stands for star i + 1. A row is
 * a lit node and a gray node, with one shown at a time, or neither when no reward text exists for
 * it.
 */
#include "screens/economy/patrol/PatrolViewHeroHint.h"

#include "account/MgrPlayer.h"
#include "framework/ui/GameUI.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(PatrolViewHeroHint)

void PatrolViewHeroHint::Show(const MgrHero::HeroTemplate& tmpl)
{
    Utility::GameUI::SetText(txtName.get(), tmpl.name);
    const PlayerData* owned = MgrPlayer::getInstance()->GetPlayerData(tmpl.id);
    // No row stands for star 0, so an unowned hero has no lit row.
    const int star = owned != nullptr ? owned->star : 0;
    const MgrPatrol::PatrolHeroStarReward* reward = MgrPatrol::getInstance()->GetPatrolHeroStarReward(tmpl.id);
    if (reward == nullptr) {
        return;
    }
    const size_t rows = reward->starRewards ? reward->starRewards->size() : 0;
    for (size_t i = 0; i < starInfos.size(); ++i) {
        const StarInfo& info = starInfos[i];
        if (i >= rows) {
            ScreenNodes::SetShown(info.nodeStar.get(), false);
            ScreenNodes::SetShown(info.nodeStarGray.get(), false);
            continue;
        }
        const std::string& desc = (*reward->starRewards)[i].desc;
        // Exact match, not "reached": at star 3 row index 2 is lit, while 0 and 1 are gray.
        const bool lit = star == static_cast<int>(i) + 1;
        ScreenNodes::SetShown(info.nodeStar.get(), lit);
        ScreenNodes::SetShown(info.nodeStarGray.get(), !lit);
        Utility::GameUI::SetText(lit ? info.txtStarDesc.get() : info.txtStarDescGray.get(), desc);
    }
}

} // namespace Game
