/*
 * Decides once, in Awake, which gene object to place under this one. A weighted pick from the
 * configured list leads to the super object, and an empty list or a failed pick to the normal one.
 */
#include "battle/chest/DropChaojijiyinyaoji.h"

#include "battle/chest/DropTouchObject.h"
#include "battle/choice/SkillJYYJCollect.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"

#include <vector>

namespace Game {

QV_REGISTER_TYPE(DropChaojijiyinyaoji)

void DropChaojijiyinyaoji::Awake()
{
    const std::shared_ptr<GameRandom> active = GameLogicGlobal::getInstance()->activeRand();
    _randSeed = active->CreateSubRand();
    std::vector<SkillConfigLoader::SkillRandomInfo> list;
    SkillConfigLoader::LoadConfig(skillRandomConfigPath, list);
    if (!list.empty()) {
        const int at = SkillConfigLoader::WeightedWalk(list, _randSeed.Range(1, SkillConfigLoader::TotalWeight(list)));
        if (at >= 0) {
            _skillResult = list[static_cast<size_t>(at)];
        }
    }
    if (!_skillResult) {
        if (jyyjPrefab.get() != nullptr) {
            Engine::Instantiate(jyyjPrefab.get(), transform(), false);
        }
        return;
    }
    // The roll starts at 1, so 0 never asks for diamonds and 10000 always does; with 5000, a roll
    // of 5000 still does and 5001 does not.
    const bool isDiamond = diamondBuyProbility >= active->Range(1, ProbilityRange);
    Engine::GameObject* obj =
        cjjyyjPrefab.get() != nullptr ? Engine::Instantiate(cjjyyjPrefab.get(), transform(), false) : nullptr;
    DropTouchObject* touch = obj != nullptr ? obj->GetComponent<DropTouchObject>() : nullptr;
    if (touch == nullptr) {
        Engine::Debug::LogError("DropChaojijiyinyaoji " + skillRandomConfigPath + " has no super gene object");
        return;
    }
    const SkillConfigLoader::SkillRandomInfo offer = *_skillResult;
    const int cost = isDiamond ? diamondBuyCost : 0;
    // Skill and cost are captured by value and written to the shared statics only on opening, so
    // objects placed together do not overwrite each other's offer.
    touch->openCallBack = [offer, cost] {
        SkillJYYJCollect::showSkill = offer;
        SkillJYYJCollect::diamondCost = cost;
    };
}

} // namespace Game
