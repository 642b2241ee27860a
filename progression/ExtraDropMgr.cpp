/*
 * Gathers the rewards of a run in the lootDrops list of GameLogicGlobal and credits them to the
 * account when the run ends. DoGameDrop folds a new reward into a like record through
 * _mergeLootDrop, which maps merge keys to list positions, so list and index have to change
 * together. Diamonds spent in the run are counted in diamondUsed and are not taken off the loot
 * record; the wallet methods and ApplyGameDrop subtract them. The manager also holds the condition
 * evaluations that decide whether a drop row may fall.
 */
#include "progression/ExtraDropMgr.h"

#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "hero/body/PlayerCtrl.h"
#include "progression/MgrChapter.h"
#include "progression/MgrChapterStar.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/shop/MgrShop.h"

#include <algorithm>
#include <cmath>

#include <utility>

namespace Game {

// Registers one evaluation per condition type. The Min and Max bounds are both inclusive, and a
// row's conditions must hold together, so Tp_StageMin 3 with Tp_StageMax 5 lets a row fall in
// stages 3, 4 and 5, and equal bounds pick a single stage.
ExtraDropMgr::ExtraDropMgr()
{
    using Cond = ExtraDropTemplate::ConditionInfo;
    // Reads the hero id from the row's own dropParamA, not from the condition's param: a row
    // granting souls of hero 4 passes once the roster has a record for hero 4.
    SetDropCondition(ExtraDropTemplate::Tp_HeroUnlock, [](const ExtraDropTemplate& t, const Cond&) {
        return MgrPlayer::getInstance()->GetPlayerData(t.dropParamA) != nullptr;
    });
    SetDropCondition(ExtraDropTemplate::Tp_StageMin, [](const ExtraDropTemplate&, const Cond& c) {
        return GameLogicGlobal::getInstance()->missionCount >= c.param;
    });
    SetDropCondition(ExtraDropTemplate::Tp_StageMax, [](const ExtraDropTemplate&, const Cond& c) {
        return c.param >= GameLogicGlobal::getInstance()->missionCount;
    });
    // Captures this because the percentage is cached in the manager's own fields.
    SetDropCondition(ExtraDropTemplate::Tp_WeakHeroHpPctMin, [this](const ExtraDropTemplate&, const Cond& c) {
        return _refreshWeakHeroHpPct() >= c.param;
    });
    SetDropCondition(ExtraDropTemplate::Tp_WeakHeroHpPctMax, [this](const ExtraDropTemplate&, const Cond& c) {
        return c.param >= _refreshWeakHeroHpPct();
    });
    SetDropCondition(ExtraDropTemplate::Tp_RoomIdMin, [](const ExtraDropTemplate&, const Cond& c) {
        return GameLogicGlobal::getInstance()->roomCount >= c.param;
    });
    SetDropCondition(ExtraDropTemplate::Tp_RoomIdMax, [](const ExtraDropTemplate&, const Cond& c) {
        return c.param >= GameLogicGlobal::getInstance()->roomCount;
    });
}

// Walks the squad at most once per timeCount value and answers repeated conditions from the cache.
// While timeCount still equals the initial 0, the initial 100 is returned without looking at the
// squad.
int ExtraDropMgr::_refreshWeakHeroHpPct()
{
    const int now = GameLogicGlobal::getInstance()->timeCount;
    if (now == _lastWeakHeroHpPctTime) {
        return _weakHeroHpPct;
    }
    // Stamped before the squad is read, so a result without heroes is cached for this time as
    // well.
    _lastWeakHeroHpPctTime = now;
    bool found = false;
    int weakest = 0;
    if (PlayerController* squad = PlayerController::getInstance()) {
        for (const Engine::Ref<Engine::GameObject>& hero : squad->activePlayers) {
            const Engine::GameObject* go = hero.get();
            const PlayerCtrl* ctrl = go != nullptr ? go->GetComponent<PlayerCtrl>() : nullptr;
            const PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
            if (info == nullptr) {
                continue;
            }
            // Rounded down: 50 health of 120 is 41.67 percent and counts as 41, which fails a
            // minimum of 42.
            const int maxHp = info->GetMaxHp();
            // A record without health counts as spent rather than dividing by zero.
            const int pct = maxHp > 0
                ? static_cast<int>(std::floor(static_cast<float>(info->hp) / static_cast<float>(maxHp) * 100.0f))
                : 0;
            // The found flag tells "no hero seen yet" from a real weakest value of 0.
            if (!found || pct < weakest) {
                weakest = pct;
                found = true;
            }
        }
    }
    // Without a readable hero the result is 0, so a maximum condition of 0 or more holds and a
    // minimum above 0 fails.
    _weakHeroHpPct = found ? weakest : 0;
    return _weakHeroHpPct;
}

void ExtraDropMgr::SetDropCondition(int conditionType, DropCondition func)
{
    // emplace keeps the first evaluation of a type; a second one is logged and dropped.
    if (!_dropConditionMap.emplace(conditionType, std::move(func)).second) {
        Engine::Debug::LogError("drop condition " + std::to_string(conditionType) + " registered twice");
    }
}

// The conditions are joined by "and". A missing list and an empty list both match.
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

// A reward can merge exactly when the container gives it a merge key.
bool ExtraDropMgr::IsDropCanMerge(const ExtraDropInstance& drop)
{
    return ExtraDropContainer::GetMergeDropKey(drop).has_value();
}

// Has to run after lootDrops is replaced as a whole, as on a resume, because the old positions no
// longer fit the new list.
void ExtraDropMgr::InitGameLootDrop()
{
    auto& index = getInstance()->_mergeLootDrop;
    index.clear();
    const auto& loot = GameLogicGlobal::getInstance()->lootDrops;
    for (size_t i = 0; i < loot.size(); ++i) {
        if (const auto key = ExtraDropContainer::GetMergeDropKey(loot[i])) {
            // emplace leaves an existing entry alone, so with two records of one key later rewards
            // merge into the earlier one.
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
            // The rebuild may find no record with this key, hence the second lookup; the reward is
            // then appended like a new one.
            InitGameLootDrop();
            it = index.find(*key);
        }
        if (it != index.end()) {
            // Merging changes the record in place, so the positions held in the index stay right.
            ExtraDropContainer::DoMergeDrop(drop, loot[it->second]);
            return;
        }
        // Taken before the append, when the size equals the position the new record is about to
        // get: with 4 records it is 4.
        index[*key] = loot.size();
    }
    // Rewards without a merge key come straight here and get a record of their own.
    loot.push_back(drop);
}

// The pointer leads into the lootDrops vector, so it must not be kept across an append or a clear.
const ExtraDropInstance* ExtraDropMgr::_lootDiamond()
{
    // The ledger holds one diamond record at most; the list is the truth, the index a shortcut.
    const auto& loot = GameLogicGlobal::getInstance()->lootDrops;
    const auto it = std::find_if(loot.begin(), loot.end(),
        [](const ExtraDropInstance& drop) { return drop.type == ExtraDropInstance::Tp_Diamond; });
    return it != loot.end() ? &*it : nullptr;
}

int ExtraDropMgr::GetDiamondInLoot()
{
    const ExtraDropInstance* diamond = _lootDiamond();
    return (diamond != nullptr ? diamond->paramA : 0) - GameLogicGlobal::getInstance()->diamondUsed;
}

int ExtraDropMgr::GetRealDiamond() { return MgrRoot::getInstance()->dataRoot->diamond + GetDiamondInLoot(); }

// Spends the loot's diamonds first and the rest from the account. With 30 looted, 10 already used
// and a cost of 50, the free 20 go first, diamondUsed becomes 30 and the account pays 30. The
// balance is not compared here; IsDiamondEnough does that on the same wallet.
void ExtraDropMgr::CostDiamond(int needDiamond)
{
    GameLogicGlobal* run = GameLogicGlobal::getInstance();
    if (const ExtraDropInstance* diamond = _lootDiamond()) {
        const int free = Utility::SaturatingSub(diamond->paramA, run->diamondUsed);
        if (free >= 1) {
            if (free < needDiamond) {
                run->diamondUsed = diamond->paramA;
                needDiamond -= free;
            } else {
                run->diamondUsed += needDiamond;
                needDiamond = 0;
            }
            // Saved at once, because diamondUsed is part of the snapshot: a resume from an older
            // file would give the spent diamonds back.
            MgrChapter::SaveChapterPauseSeedSelledData();
        }
    }
    if (needDiamond >= 1) {
        MgrRoot::getInstance()->CostDiamond(needDiamond);
    }
}

namespace {

void AddBaoxiangKey(int keyId, int amount) { MgrShop::getInstance()->AddBaoxiangKey(keyId, amount); }

// The loot coin raised by the coin magic power and by the chapter's star bonus.
int ChapterCoinWithBonuses(int coin, int chapterId)
{
    // Both bonuses start from the same base and do not compound. Each result already contains the
    // base, so it is subtracted once: 100 coins raised to 120 and to 110 give 130.
    const int withPower = MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_ChapterCoin_Add, coin);
    const int withStars = MgrChapterStar::getInstance()->ApplyThisChapterCoinAdd(chapterId, coin);
    // The sum is formed in 64 bits, since two large int results could overflow before being
    // brought back into range.
    return Utility::SaturateToCount(int64_t{withPower} + withStars - coin);
}

// The member pointer picks the currency, so the currencies share one capped addition and one dirty
// mark.
void AddToRoot(int32_t DataRoot::*field, int amount)
{
    DataRoot& root = *MgrRoot::getInstance()->dataRoot;
    root.*field = Utility::SaturatingCountAdd(root.*field, amount);
    MgrRoot::SetDirty();
}

} // namespace

// Adds the reward as it stands, without the coin bonuses or the diamondUsed deduction of
// ApplyGameDrop. Types without a case, such as Tp_EquipShopItem, fall to the default and change
// nothing.
void ExtraDropMgr::ApplyGameCommonDrop(const ExtraDropInstance& dpInst)
{
    switch (dpInst.type) {
    case ExtraDropInstance::Tp_Coin:
        AddToRoot(&DataRoot::coin, dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_Diamond:
        AddToRoot(&DataRoot::diamond, dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_Equip:
        // An equipment id missing from the table grants nothing.
        if (const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(dpInst.paramA)) {
            MgrEquipData::getInstance()->CreateEquipData(*tmpl, MgrEquip::EquipDefaultLevel, dpInst.paramB);
        }
        break;
    case ExtraDropInstance::Tp_HeroSoul:
        MgrPlayer::getInstance()->AddHeroSoul(dpInst.paramA, dpInst.paramB);
        break;
    case ExtraDropInstance::Tp_ChapterParam:
        MgrChapter::getInstance()->SetChapterParam(dpInst.paramA, dpInst.paramB);
        break;
    case ExtraDropInstance::Tp_Aether:
        AddToRoot(&DataRoot::aether, dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_FuncOpen:
        MgrRoot::getInstance()->CostFuncOpend(dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_Iron:
        AddToRoot(&DataRoot::iron, dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_AcPoint:
        // Settled first, so the points count from now; the sum may pass the maximum.
        MgrRoot::getInstance()->CostAcPoint(0);
        AddToRoot(&DataRoot::acPoint, dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_GameExp:
        MgrRoot::getInstance()->AddExp(dpInst.paramA);
        break;
    case ExtraDropInstance::Tp_BaoxiangKey:
        AddBaoxiangKey(dpInst.paramA, dpInst.paramB);
        break;
    default:
        break;
    }
}

void ExtraDropMgr::ApplyGameDrop()
{
    GameLogicGlobal* run = GameLogicGlobal::getInstance();
    for (const ExtraDropInstance& drop : run->lootDrops) {
        Engine::Debug::Log("ExtraDropMgr loot to the account: type " + std::to_string(drop.type) + " amount " +
            std::to_string(drop.paramA));
        if (drop.type == ExtraDropInstance::Tp_Coin) {
            AddToRoot(&DataRoot::coin, ChapterCoinWithBonuses(drop.paramA, run->chapterId));
        } else if (drop.type == ExtraDropInstance::Tp_Diamond) {
            // With 30 looted and 12 spent during the run, 18 reach the account.
            const int unspent = Utility::SaturatingSub(drop.paramA, run->diamondUsed);
            if (unspent >= 1) {
                AddToRoot(&DataRoot::diamond, unspent);
            }
        } else {
            ApplyGameCommonDrop(drop);
        }
    }
    run->lootDrops.clear();
    // The index holds positions in the list just emptied, so it is cleared along with it.
    getInstance()->_mergeLootDrop.clear();
    // The count refers to the loot that is now gone; left standing, it would be charged against
    // the next run's diamonds.
    run->diamondUsed = 0;
}

} // namespace Game
