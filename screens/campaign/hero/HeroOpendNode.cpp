/*
 * Fills a hero tile from the player's data and the hero's template, and opens the hero detail when
 * pressed. ShowHero stores the hero id that the press and the guide check read later, and HideHero
 * sets it back to 0 so that a hidden tile opens nothing. The static helpers draw the soul bar and
 * the hero's look and measure heights without touching a tile's state, so other views can share
 * them.
 */
#include "screens/campaign/hero/HeroOpendNode.h"

#include "account/MgrPlayer.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"
#include "screens/campaign/hero/HeroMain.h"

#include <algorithm>
#include <string>

namespace Game {

QV_REGISTER_TYPE(HeroOpendNode)
QV_REGISTER_METHODS(HeroOpendNode, OnClick)

void HeroOpendNode::ShowSoulBar(Engine::Slider* bar, Engine::Graphic* text, int souls, int need, bool maxed)
{
    // Stands for the reached but not maxed case; the branches below replace it for the other two.
    const char* fill = "MainScene/Hero/pgStatusUp";
    if (bar != nullptr) {
        // A full bar is drawn as 1 of 1, which also avoids a range of zero when need is 0. With 12
        // souls of 20 the bar runs to 20 and stands at 12; with 30 of 20 it is simply full, while
        // the text still gets 30 and 20.
        if (maxed || souls >= need) {
            bar->SetMaxValue(1.0f);
            bar->SetValue(1.0f);
        } else {
            bar->SetMaxValue(static_cast<float>(need));
            bar->SetValue(static_cast<float>(souls));
        }
    }
    if (maxed) {
        fill = "MainScene/Hero/pgStatusFull";
        Utility::GameUI::SetText(text, std::string("MAX"));
    } else {
        if (souls < need) {
            fill = "MainScene/Hero/pgStatusNor";
        }
        Utility::GameUI::SetText(text, std::nullopt, souls, need);
    }
    if (bar != nullptr) {
        Utility::GameUI::SetSprite(bar->fillImage(), fill);
    }
}

void HeroOpendNode::ShowHeroLook(Engine::Image* quality, Engine::Image* icon, int heroId)
{
    if (const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId)) {
        Utility::GameUI::SetSprite(quality, "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    }
    Utility::GameUI::SetSprite(icon, "MainScene/Hero/player" + std::to_string(heroId));
}

float HeroOpendNode::HeightTo(const Engine::Component* tile, const Engine::Component* node)
{
    const auto* tileRect = tile != nullptr ? dynamic_cast<const Engine::RectTransform*>(tile->transform()) : nullptr;
    if (tileRect == nullptr) {
        return 0.0f;
    }
    const auto* nodeRect = node != nullptr ? dynamic_cast<const Engine::RectTransform*>(node->transform()) : nullptr;
    if (nodeRect == nullptr) {
        return tileRect->rect().height;
    }
    // Takes both pivots as centred and the node as anchored to the tile's centre, with y pointing
    // up. A tile 200 high with a node 20 high at y -70 gives 100 + 70 + 10 = 180.
    return tileRect->rect().height / 2.0f - nodeRect->anchoredPosition().y + nodeRect->rect().height / 2.0f;
}

void HeroOpendNode::ShowHero(int heroId)
{
    _heroId = heroId;
    gameObject()->SetActive(true);
    ShowHeroLook(imgQuality.get(), imgIcon.get(), heroId);
    const PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(heroId);
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    // A hero without player data counts as star 0, so the bar runs towards star 1.
    const int star = data != nullptr ? data->star : 0;
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(star);
    }
    const auto* next = tmpl != nullptr ? tmpl->GetStarUpgradeInfo(star + 1) : nullptr;
    const int souls = MgrPlayer::getInstance()->GetHeroSoul(heroId);
    // Having no row for the next star is what marks the hero as maxed; need is then passed as 0
    // and not used.
    ShowSoulBar(pgSoul.get(), txtSoul.get(), souls, next != nullptr ? next->needSoul : 0, next == nullptr);
    dotParam.SetDotParam(heroId);
}

void HeroOpendNode::HideHero()
{
    _heroId = 0;
    gameObject()->SetActive(false);
    dotParam.SetDotParam(0);
}

bool HeroOpendNode::CheckCondition(const GuideTarget::ActiveCondition& cond)
{
    switch (cond.type) {
    case GuideTarget::Tp_HeroOpendNode_HeroId:
        return cond.paramA == _heroId;
    case GuideTarget::Tp_HeroOpendNode_HeroEquiped: {
        const PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(_heroId);
        // Here paramA 0 accepts any hero, while the hero id condition above compares exactly.
        if (data == nullptr || !data->equips || (cond.paramA != 0 && cond.paramA != _heroId)) {
            return false;
        }
        // Only ids above 0 count as worn equipment, so a list of empty slots does not match.
        return std::any_of(data->equips->begin(), data->equips->end(), [](int32_t id) { return id > 0; });
    }
    default:
        return true;
    }
}

float HeroOpendNode::GetHeight() const { return HeightTo(this, pgSoul.get()); }

void HeroOpendNode::OnClick()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr || openView.get() == nullptr || _heroId == 0) {
        return;
    }
    // The id is copied so that the callback does not depend on the tile, which may show another
    // hero or be hidden by then.
    const int heroId = _heroId;
    stack->PushSecondaryView(HeroMain::ViewName, openView.get(), [heroId](Engine::GameObject* view) {
        if (HeroMain* main = view != nullptr ? view->GetComponent<HeroMain>() : nullptr) {
            main->ShowHero(heroId);
        }
    });
}

} // namespace Game
