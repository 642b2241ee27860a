#include "progression/ExtraDropMgr.h"

#include "engine/Log.h"
#include "framework/GameLogicGlobal.h"

#include <utility>

namespace Game {

ExtraDropMgr::ExtraDropMgr()
{
    using Cond = ExtraDropTemplate::ConditionInfo;
    SetDropCondition(ExtraDropTemplate::Tp_StageMin, [](const ExtraDropTemplate&, const Cond& c) {
        return GameLogicGlobal::getInstance()->missionCount >= c.param;
    });
    SetDropCondition(ExtraDropTemplate::Tp_StageMax, [](const ExtraDropTemplate&, const Cond& c) {
        return c.param >= GameLogicGlobal::getInstance()->missionCount;
    });
    SetDropCondition(ExtraDropTemplate::Tp_RoomIdMin, [](const ExtraDropTemplate&, const Cond& c) {
        return GameLogicGlobal::getInstance()->roomCount >= c.param;
    });
    SetDropCondition(ExtraDropTemplate::Tp_RoomIdMax, [](const ExtraDropTemplate&, const Cond& c) {
        return c.param >= GameLogicGlobal::getInstance()->roomCount;
    });
}

void ExtraDropMgr::SetDropCondition(int conditionType, DropCondition func)
{
    if (!_dropConditionMap.emplace(conditionType, std::move(func)).second) {
        Engine::Debug::LogError("drop condition " + std::to_string(conditionType) + " registered twice");
    }
}

bool ExtraDropMgr::IsDropConditionMatch(
    const std::optional<std::vector<ExtraDropTemplate::ConditionInfo>>& conditions, const ExtraDropTemplate& dropTmpl) const
{
    if (!conditions) {
        return true;
    }
    for (const ExtraDropTemplate::ConditionInfo& c : *conditions) {
        const auto it = _dropConditionMap.find(c.type);
        if (it != _dropConditionMap.end() && !it->second(dropTmpl, c)) {
            return false;
        }
    }
    return true;
}

bool ExtraDropMgr::IsDropCanMerge(const ExtraDropInstance& drop)
{
    return ExtraDropContainer::GetMergeDropKey(drop).has_value();
}

void ExtraDropMgr::InitGameLootDrop()
{
    auto& index = getInstance()->_mergeLootDrop;
    index.clear();
    const auto& loot = GameLogicGlobal::getInstance()->lootDrops;
    for (size_t i = 0; i < loot.size(); ++i) {
        if (const auto key = ExtraDropContainer::GetMergeDropKey(loot[i])) {
            index.emplace(*key, i);
        }
    }
}

void ExtraDropMgr::DoGameDrop(int type, int paramA, int paramB, int paramC)
{
    const ExtraDropInstance drop = ExtraDropInstance::Create(type, paramA, paramB, paramC);
    auto& loot = GameLogicGlobal::getInstance()->lootDrops;
    auto& index = getInstance()->_mergeLootDrop;
    const std::optional<std::string> key = ExtraDropContainer::GetMergeDropKey(drop);
    if (key) {
        auto it = index.find(*key);
        // The ledger is a plain list others refill: an index that lost track is rebuilt.
        if (it != index.end() && (it->second >= loot.size() || ExtraDropContainer::GetMergeDropKey(loot[it->second]) != key)) {
            InitGameLootDrop();
            it = index.find(*key);
        }
        if (it != index.end()) {
            ExtraDropContainer::DoMergeDrop(drop, loot[it->second]);
            return;
        }
        index[*key] = loot.size();
    }
    loot.push_back(drop);
}

} // namespace Game
