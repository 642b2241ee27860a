/*
 * Declares the popup as a component: its scene nodes, a static opener, the Show task, and the
 * handlers that advance, skip or close it. DoOpen and Show take the same chest id, drops, new hero
 * ids and completion callback, and private members have room for the last three across the frames
 * Show spans. Progress (index, soul count, full-star flag, coins) can be read through accessors
 * but changed only from inside the class.
 */
#pragma once
// The chest opening popup. The rewards are already granted when it opens: it plays the chest,
// then shows the hero-soul rewards card by card with the souls counting up, or goes straight to
// the summary of every card and the coins, as the edition chooses.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/hero/HeroStar.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"
#include "progression/ExtraDropInstance.h"

#include <functional>
#include <set>
#include <vector>

namespace Game {



class ShopBaoxiangResult : public Engine::Component {
    QV_COMPONENT(ShopBaoxiangResult, Engine::Component, "Game.ShopBaoxiangResult")
    QV_FIELDS(ndChest, ndHeroSoul, ndResult, soulInfo, backLight, pgSoul, txtSoul, imgArrowSoul, resSoulPrefab,
        resSoulNode, resSoulStyle, txtCoin, chestImage, chestName, chestBack, chestFront, heroSoulEffect,
        showAllEffect)

public:
    static constexpr const char* ViewName = "ShopBaoxiangResult";

    // Matches ShopBaoxiangResultHero::Face node for node, which lets one drawing routine serve
    // this card and the summary cards.
    struct HeroSoulInfo {
        Engine::Ref<Engine::Image> imgQuality;
        Engine::Ref<Engine::Image> imgIcon;
        Engine::Ref<HeroStar> heroStar;
        Engine::Ref<Engine::Graphic> txtName;
        Engine::Ref<Engine::Graphic> txtAmount;
        Engine::Ref<Engine::Image> imgNew;
        QV_JSON(HeroSoulInfo, imgQuality, imgIcon, heroStar, txtName, txtAmount, imgNew)
    };
    struct ResSoulStyle {
        std::vector<Engine::Vector2> pos;
        QV_JSON(ResSoulStyle, pos)
    };

    Engine::Ref<Engine::RectTransform> ndChest;
    Engine::Ref<Engine::RectTransform> ndHeroSoul;
    Engine::Ref<Engine::RectTransform> ndResult;
    HeroSoulInfo soulInfo;
    Engine::Ref<Engine::Transform> backLight;
    Engine::Ref<Engine::Slider> pgSoul;
    Engine::Ref<Engine::Graphic> txtSoul;
    Engine::Ref<Engine::Image> imgArrowSoul;
    Engine::Ref<Engine::GameObject> resSoulPrefab;
    Engine::Ref<Engine::RectTransform> resSoulNode;
    // A list of layouts, each of them a list of 2D positions.
    std::vector<ResSoulStyle> resSoulStyle;
    Engine::Ref<Engine::Graphic> txtCoin;
    Engine::Ref<Engine::Image> chestImage;
    Engine::Ref<Engine::Graphic> chestName;
    Engine::Ref<Engine::GameObject> chestBack;
    Engine::Ref<Engine::GameObject> chestFront;
    // Both effects are optional: test for a value before playing one, since an empty optional
    // holds nothing to play.
    std::optional<GameShootEffect> heroSoulEffect;
    std::optional<GameShootEffect> showAllEffect;

    // Takes the containers by reference, while Show takes them by value: Show goes on after the
    // call has returned, when the caller's drops and ids may be gone.
    static void DoOpen(int chestId, const Engine::GameObject* prefab, const std::vector<ExtraDropInstance>& drops,
        const std::set<int>& newHeroIds, std::function<void()> completeFunc);
    // Returns at its first wait and goes on in later frames.
    Engine::Task<> Show(int chestId, std::vector<ExtraDropInstance> drops, std::set<int> newHeroIds,
        std::function<void()> completeFunc);
    void DoNext();
    void DoSkip();
    void DoClose();

    int showIdx() const { return _showIdx; }
    int currentSoul() const { return _currentSoul; }
    bool isFullStar() const { return _isFullStar; }
    // Hands out a reference into the popup; copy the list if it has to outlive the component.
    const std::vector<ExtraDropInstance>& drops() const { return _drops; }
    int coinAmount() const { return _coinAmount; }

private:
    Engine::Task<> _openBox(int chestId);
    void _showHeroSoul(const ExtraDropInstance& reward);
    void _setSlider();

    // Starts one below the first zero-based index, so 0 can mean a real entry.
    int _showIdx = -1;
    std::vector<ExtraDropInstance> _drops;
    int _coinAmount = 0;
    std::set<int> _newHeroIds;
    bool _isFullStar = false;
    int _currentSoul = 0;
    std::function<void()> _completeFunc;
};

} // namespace Game
