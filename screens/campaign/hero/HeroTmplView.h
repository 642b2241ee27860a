/*
 * Holds the widgets and templates the page works with, and behind them the current hero's id,
 * template and neighbours, which ShowHero sets together and the button methods read.
 */
#pragma once
// The view of a hero not yet owned: base stats, skills and the unlock offer; an unlock replaces
// it with the hero detail of the new hero.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/HeroRawImage.h"
#include "progression/MgrHero.h"
#include "screens/campaign/hero/HeroStar.h"
#include "screens/campaign/hero/HeroStarSkillView.h"

namespace Game {

class HeroTmplView : public Engine::Component {
    QV_COMPONENT(HeroTmplView, Engine::Component, "Game.HeroTmplView")
    QV_FIELDS(txtQuality, txtName, heroRawImage, heroStar, txtMaxHp, txtAttack, skillView, pgSoul, txtSoul, btSource,
        heroOriginPrefab, unlockView, heroMainView, btSwitchLeft, btSwitchRight, nodeChapterUnlock, nodeDiamondUnlock,
        txtDiamondUnlockCost, nodePaymentUnlock, txtPaymentUnlockCost)

public:
    // Key for both pushing and popping the view on the ViewStack.
    static constexpr const char* ViewName = "HeroTmplView";

    Engine::Ref<Engine::Graphic> txtQuality;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<HeroRawImage> heroRawImage;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::Graphic> txtMaxHp;
    Engine::Ref<Engine::Graphic> txtAttack;
    Engine::Ref<HeroStarSkillView> skillView;
    Engine::Ref<Engine::Slider> pgSoul;
    Engine::Ref<Engine::Graphic> txtSoul;
    Engine::Ref<Engine::Button> btSource;
    Engine::Ref<Engine::GameObject> heroOriginPrefab;
    // Template handed to NewHeroUnlock::DoShow, not a live popup.
    Engine::Ref<Engine::GameObject> unlockView;
    // Pushed under HeroMain::ViewName after an unlock; it needs a HeroMain component to receive
    // the hero.
    Engine::Ref<Engine::GameObject> heroMainView;
    Engine::Ref<Engine::Button> btSwitchLeft;
    Engine::Ref<Engine::Button> btSwitchRight;
    // ShowHero shows at most one of the three unlock nodes, chosen by the template's unlockStyle.
    Engine::Ref<Engine::RectTransform> nodeChapterUnlock;
    Engine::Ref<Engine::RectTransform> nodeDiamondUnlock;
    Engine::Ref<Engine::Graphic> txtDiamondUnlockCost;
    Engine::Ref<Engine::RectTransform> nodePaymentUnlock;
    Engine::Ref<Engine::Graphic> txtPaymentUnlockCost;

    void ShowHero(int heroId);
    void DoUnlockHero();
    void DoUnlockBySoul();
    void DoSwitchLeft();
    void DoSwitchRight();
    void DoShowSource();
    void DoTryPlay();
    void DoReturn();

    int heroId() const { return _heroId; }

private:
    void _toHeroMain();

    // Stays 0 until a hero with a known template has been shown.
    int _heroId = 0;
    // Borrowed from MgrHero, not owned here; null until the first successful ShowHero, which both
    // unlock methods check.
    const MgrHero::HeroTemplate* _heroTmpl = nullptr;
    // Ids of the neighbours in HeroList::LockedOrder; 0 means there is none on that side.
    int _switchHeroLeft = 0;
    int _switchHeroRight = 0;
};

} // namespace Game
