/*
 * Turns one trigger into new buffs. The trigger function picks the units and hands each to a
 * callback, the member creation checks the creator's state and cool-down, and the static rule
 * draws the chance and creates every sub-template on that unit. The static functions need no
 * creator object, so other code can use the same rule with its own owner and template, without a
 * cool-down.
 */
#include "skill/creator/BuffCreateSub.h"

#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/owner/BuffColdTimeMgr.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"

namespace Skill {

// The callback is built once and captures this object, so a copy of a creator would still create
// through the first one.
BuffCreateSub::BuffCreateSub(TriggerFunc triggerFunc)
    : _triggerFunc(triggerFunc)
    , _createToTarget([this](BuffOwner& target) { CreateSubToTarget(target); })
{
}

void BuffCreateSub::IterPlayerSelf(const CreateCallback& cb, BuffOwner*, BuffOwner& owner) { cb(owner); }

void BuffCreateSub::IterTarget(const CreateCallback& cb, BuffOwner* target, BuffOwner&)
{
    // A trigger may come without a target, and then nothing is created.
    if (target != nullptr) {
        cb(*target);
    }
}

void BuffCreateSub::IterPlayerTeamAll(const CreateCallback& cb, BuffOwner*, BuffOwner&)
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    // By index: a creation may change the list.
    for (size_t i = 0; i < squad->activePlayers.size(); ++i) {
        if (BuffOwner* hero = BuffUnit::HeroOwnerOf(squad->activePlayers[i].get())) {
            cb(*hero);
        }
    }
}

namespace {

// Finds the best hero in one pass and calls back after the loop, so a creation that changes the
// squad list cannot disturb the iteration. Heroes without an owner or player info are passed over,
// and an empty squad gives no call.
template <class Better>
void IterTeamBy(const BuffCreateSub::CreateCallback& cb, Better better)
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    BuffOwner* best = nullptr;
    float bestRatio = 0.0f;
    for (const auto& obj : squad->activePlayers) {
        BuffOwner* hero = BuffUnit::HeroOwnerOf(obj.get());
        const Game::PlayerInfo* info = hero != nullptr ? BuffUnit::PlayerInfoOf(*hero) : nullptr;
        if (info == nullptr) {
            continue;
        }
        const int32_t maxHp = info->GetMaxHp();
        // The casts keep 30 of 120 at 0.25 where integer division would give 0, and a maximum of 0
        // or less counts as an empty share instead of dividing by zero.
        const float ratio = maxHp > 0 ? static_cast<float>(info->hp) / static_cast<float>(maxHp) : 0.0f;
        // The first candidate is taken whatever its share. Without this the search for the weakest
        // would compare with the starting 0 and find nothing below it.
        if (best == nullptr || better(ratio, bestRatio)) {
            best = hero;
            bestRatio = ratio;
        }
    }
    if (best != nullptr) {
        cb(*best);
    }
}

} // namespace

void BuffCreateSub::IterPlayerTeamStrong(const CreateCallback& cb, BuffOwner*, BuffOwner&)
{
    IterTeamBy(cb, [](float ratio, float best) { return ratio > best; });
}

void BuffCreateSub::IterPlayerTeamWeak(const CreateCallback& cb, BuffOwner*, BuffOwner&)
{
    IterTeamBy(cb, [](float ratio, float best) { return ratio < best; });
}

void BuffCreateSub::CreateSubToTarget(BuffOwner& owner, const BuffTmpl& tmpl, BuffOwner& target,
    const std::shared_ptr<BuffRefrence>& aliveRef, const std::shared_ptr<const BuffTmpl>& held)
{
    const IBuffTmplSub* subs = tmpl.GetSubTmpl();
    // The chance is drawn once per call, so three targets mean three separate draws.
    if (subs == nullptr || !BuffTmplData::CheckCreateProbability(subs->GetCreateProbability())) {
        return;
    }
    for (int i = 0; i < subs->GetSubCount(); ++i) {
        CreateSubBuff(owner, static_cast<const BuffTmplData::BuffTmplSubData&>(subs->GetSub(i)), target, aliveRef, held);
    }
}

std::shared_ptr<Buff> BuffCreateSub::CreateSubBuff(BuffOwner& owner, const BuffTmplData::BuffTmplSubData& sub,
    BuffOwner& target, const std::shared_ptr<BuffRefrence>& aliveRef, const std::shared_ptr<const BuffTmpl>& held)
{
    if (!sub.HasCaculate()) {
        // A handle sharing the creator's: the sub-template lives inside it, no allocation.
        const std::shared_ptr<const BuffTmpl> inside = held ? std::shared_ptr<const BuffTmpl>(held, &sub) : nullptr;
        return target.CreateBuff(sub, aliveRef, &owner, inside);
    }
    // The computed numbers live in a copy held by the buff, so the template keeps its own.
    const std::shared_ptr<const BuffTmpl> computed = sub.MakeCaculated(&owner);
    return target.CreateBuff(*computed, aliveRef, &owner, computed);
}

void BuffCreateSub::CreateSubToTarget(BuffOwner& bfOwner)
{
    BuffOwner* owner = getOwner();
    // The callback can be reached when the owner is gone or the buff has ended, and it must then
    // create nothing.
    if (owner == nullptr || IsEnded()) {
        return;
    }
    const BuffTmpl& tmpl = getBuffTmpl();
    const bool cooled = isUseColdTime && tmpl.triggerColdTimeValue > 0;
    BuffColdTimeMgr& cold = *BuffColdTimeMgr::getInstance();
    if (cooled && cold.IsColdTime(tmpl.triggerColdTimeKey)) {
        return;
    }
    // Started before the creation: a sub-buff that raises this creator again meets its cool-down.
    if (cooled) {
        // At a time count of 10000 with a cool-down of 3000 the key is set to 13000. A chance draw
        // that fails afterwards has still used up the cool-down.
        cold.SetColdTime(tmpl.triggerColdTimeKey, Game::GameLogicGlobal::getInstance()->timeCount + tmpl.triggerColdTimeValue);
    }
    CreateSubToTarget(*owner, tmpl, bfOwner, aliveRef.lock(), heldTmpl());
}

void BuffCreateSub::_runTrigger(BuffOwner* target, BuffOwner& owner) { _triggerFunc(_createToTarget, target, owner); }

} // namespace Skill
