#pragma once
// The price of an in-battle extra (a re-roll, a revive, a paid card): picked by weight from a
// cost table each time its screen opens, shown, collected in diamonds or a rewarded video, and
// then the screen is called back once.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameRandom;

struct StageRandCostAppearCondition {
    QV_TYPE_NAME("Game.StageRandCost.CostInfo.AppearConditionInfo")
    int type = 0;
    int param = 0;
    std::string desc;
    QV_JSON(StageRandCostAppearCondition, type, param, desc)
};

// Kept at namespace scope, like the records below: clang cannot read a record from JSON while the
// class it is nested in is incomplete.
struct StageRandCostInfo {
    QV_TYPE_NAME("Game.StageRandCost.CostInfo")
    enum CostType : int { Tp_Adv = 1, Tp_Diamond = 2 };
    enum AppearConditionType : int { Tp_DailyAdv = 1 };

    using AppearConditionInfo = StageRandCostAppearCondition;

    int type = 0;
    std::string param;
    int value = 0;
    std::optional<AppearConditionInfo> condition;
    int weight = 0;

    bool HasDailyAdv() const { return condition && condition->type == Tp_DailyAdv; }
    QV_JSON(StageRandCostInfo, type, param, value, condition, weight)
};

struct StageRandCostInfoCfg {
    QV_TYPE_NAME("Game.StageRandCost.CostInfoCfg")
    std::optional<std::vector<StageRandCostInfo>> costs;
    QV_JSON(StageRandCostInfoCfg, costs)
};

class StageRandCost : public Engine::Component {
    QV_COMPONENT(StageRandCost, Engine::Component, "Game.StageRandCost")

public:
    // At namespace scope (see above).
    using CostInfo = StageRandCostInfo;
    using CostInfoCfg = StageRandCostInfoCfg;

    struct CostInfoComp {
        QV_TYPE_NAME("Game.StageRandCost.CostInfoComp")
        int costType = 0;
        Engine::Ref<Engine::GameObject> node;
        Engine::Ref<Engine::Graphic> txtCost;
        Engine::Ref<Engine::GameObject> ndAdv;
        Engine::Ref<Engine::GameObject> ndAdvSkip;
        Engine::Ref<Engine::Graphic> txtCondition;
        QV_JSON(CostInfoComp, costType, node, txtCost, ndAdv, ndAdvSkip, txtCondition)
    };

    QV_FIELDS(comps, configPath, skipShowAnima)

    std::vector<CostInfoComp> comps;
    std::string configPath;
    bool skipShowAnima = false;
    Engine::Event<> onCostSupplyBegin;
    Engine::Event<> onCostSupplyEnd;

    // One draw per offered option from subRand; false when nothing can be offered.
    bool DoShow(GameRandom& subRand, std::function<void()> cbFunc);
    // The pay button.
    void OnClick();

    const std::optional<CostInfo>& costInfo() const { return _costInfo; }

private:
    void _loadConfig();
    void _onSuccess();

    std::optional<CostInfoCfg> _config;
    std::optional<CostInfo> _costInfo;
    // Between a supply's begin and its end.
    bool _supplying = false;
    std::function<void()> _cbFunc;
};

} // namespace Game
