#pragma once
// The tile of a hero not yet owned: souls towards unlocking and the hero's unlock offer (the
// chapter text, a diamond price or a store price); the diamond and store offers unlock from here.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "guide/dot/UIDotParam.h"
#include "progression/MgrHero.h"

#include <functional>

namespace Game {

class HeroUnlockNode : public Engine::Component {
    QV_COMPONENT(HeroUnlockNode, Engine::Component, "Game.HeroUnlockNode")
    QV_FIELDS(showUnlockFuncId, imgQuality, imgIcon, pgSoul, txtSoul, nodeTxtUnlock, txtUnlockDesc, nodeDiamondUnlock,
        txtDiamondUnlockCost, nodePaymentUnlock, txtPaymentUnlockCost, openView, unlockView, dotParam)

public:
    int showUnlockFuncId = 0;
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Slider> pgSoul;
    Engine::Ref<Engine::Graphic> txtSoul;
    Engine::Ref<Engine::RectTransform> nodeTxtUnlock;
    Engine::Ref<Engine::Graphic> txtUnlockDesc;
    Engine::Ref<Engine::RectTransform> nodeDiamondUnlock;
    Engine::Ref<Engine::Graphic> txtDiamondUnlockCost;
    Engine::Ref<Engine::RectTransform> nodePaymentUnlock;
    Engine::Ref<Engine::Graphic> txtPaymentUnlockCost;
    // The hero template view's template.
    Engine::Ref<Engine::GameObject> openView;
    // The new-hero popup's template.
    Engine::Ref<Engine::GameObject> unlockView;
    UIDotParam dotParam;

    void ShowHero(int heroId);
    void HideHero();
    float GetHeight() const;
    void OnClick();
    void DoUnlockHero();

    int heroId() const { return _heroId; }

    // A diamond or store unlock of a hero; `onUnlocked` runs once the hero is owned (after the
    // diamond payment, or in the purchase's completion). Short of diamonds the diamond shop
    // opens and `retry` runs once it has closed itself with enough.
    static void UnlockHero(const MgrHero::HeroTemplate& tmpl, std::function<void()> retry,
        std::function<void()> onUnlocked);
    // Store prices are kept in hundredths.
    static std::string PriceText(int hundredths);

private:
    int _heroId = 0;
    const MgrHero::HeroTemplate* _heroTmpl = nullptr;
};

} // namespace Game
