/*
 * Declares the popup's nodes, its static opener and the Show and DoClose steps, and keeps the id
 * and quality of the displayed piece readable afterwards.
 */
#pragma once
// The popup that shows the equipment a daily reward's extra roll gave.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/effect/GameShootEffect.h"
#include "progression/ExtraDropInstance.h"

#include <functional>
#include <vector>

namespace Game {

class ShopDailyRewardResult : public Engine::Component {
    QV_COMPONENT(ShopDailyRewardResult, Engine::Component, "Game.ShopDailyRewardResult")
    QV_FIELDS(imgQualityBase, imgQualityHigh, imgTag, imgIcon, subTypeTag, txtName, backLight, showAllEffect)

public:
    static constexpr const char* ViewName = "ShopDailyRewardResult";

    Engine::Ref<Engine::Image> imgQualityBase;
    Engine::Ref<Engine::Image> imgQualityHigh;
    Engine::Ref<Engine::Image> imgTag;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> subTypeTag;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Transform> backLight;
    // May be empty; Show plays it only when it holds an effect.
    std::optional<GameShootEffect> showAllEffect;

    static void DoOpen(int tmplId, const Engine::GameObject* prefab, const std::vector<ExtraDropInstance>& rewards,
        std::function<void()> completeFunc);
    void Show(const std::vector<ExtraDropInstance>& rewards);
    void DoClose();

    // Stays 0 until Show finds an equipment drop. Show sets it before looking up the template, so
    // a nonzero id does not prove that the piece was drawn.
    int equipTmplId() const { return _equipTmplId; }
    int equipQuality() const { return _equipQuality; }

private:
    int _equipTmplId = 0;
    int _equipQuality = 0;
    // May be empty, as the daily reward passes nullptr; DoClose tests it before calling.
    std::function<void()> _completeFunc;
};

} // namespace Game
