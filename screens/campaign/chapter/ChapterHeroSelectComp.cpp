/*
 * Paints one hero tile and reports clicks on it. Show stores the hero id, the selected flag and
 * the callback; OnClick later hands the same id and flag back, so the tile does not change its own
 * state on a click.
 */
#include "screens/campaign/chapter/ChapterHeroSelectComp.h"

#include "account/MgrPlayer.h"
#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(ChapterHeroSelectComp)
QV_REGISTER_METHODS(ChapterHeroSelectComp, OnClick)

void ChapterHeroSelectComp::Show(int heroId, bool isSelect, ClickFunc clickFunc)
{
    _heroId = heroId;
    _isSelect = isSelect;
    _clickFunc = std::move(clickFunc);
    // The three fields are already set here, so an emptied tile has let go of its former hero and
    // callback, and OnClick would pass 0.
    if (heroId == 0) {
        if (imgQuality.get() != nullptr) {
            imgQuality->gameObject()->SetActive(false);
        }
        if (ndSelect.get() != nullptr) {
            ndSelect->gameObject()->SetActive(false);
        }
        return;
    }
    if (imgQuality.get() != nullptr) {
        imgQuality->gameObject()->SetActive(true);
    }
    if (const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId)) {
        Utility::GameUI::SetSprite(imgQuality.get(), "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    }
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(heroId));
    if (HeroStar* stars = heroStar.get()) {
        const PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(heroId);
        // A hero without player data shows 0 stars.
        stars->SetStar(data != nullptr ? data->star : 0);
    }
    if (ndSelect.get() != nullptr) {
        ndSelect->gameObject()->SetActive(isSelect);
    }
}

void ChapterHeroSelectComp::OnClick()
{
    if (_clickFunc) {
        _clickFunc(_heroId, _isSelect);
    }
}

} // namespace Game
