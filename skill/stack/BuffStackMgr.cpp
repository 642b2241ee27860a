/*
 * Runs the stacks of one buff owner. StackBuff raises a count, scales the sub-buffs by it and
 * pushes the end time out; _onRemoveStack takes the sets down when the timer fires.
 * SetStackFullBuff names a second template whose buffs live while the count is at the limit, and
 * it may come before or after the first application. All three work on the _stackMap entry of the
 * id, making sets with _createSet and ending them with _endSet.
 */
#include "skill/stack/BuffStackMgr.h"

#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/BuffTmplData.h"
#include "skill/creator/BuffCreateSub.h"
#include "skill/owner/BuffOwner.h"

#include <algorithm>

namespace Skill {

BuffStackMgr::BuffStackMgr(BuffOwner& owner)
    : _owner(&owner)
    , _life(std::make_shared<const char>('\0'))
{
}

BuffStackMgr::~BuffStackMgr()
{
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    for (auto& [id, info] : _stackMap) {
        if (info.endTimer) {
            timer.RemoveTimer(info.endTimer);
        }
    }
}

// The pointer stays good until _onRemoveStack erases the entry or the manager goes; adding other
// stacks does not move it.
const BuffStackMgr::BfStackInfo* BuffStackMgr::GetStack(int stackId) const
{
    const auto it = _stackMap.find(stackId);
    return it == _stackMap.end() ? nullptr : &it->second;
}

std::vector<BuffStackMgr::BuffPtr> BuffStackMgr::_createSet(
    const IBuffTmplSub& tmpl, BuffOwner& computing, const std::shared_ptr<const BuffTmpl>& held)
{
    std::vector<BuffPtr> made;
    for (int i = 0; i < tmpl.GetSubCount(); ++i) {
        const auto& sub = static_cast<const BuffTmplData::BuffTmplSubData&>(tmpl.GetSub(i));
        // Sub-templates that make no buff object (instant codes, no channel) take no part.
        if (BuffPtr bf = BuffCreateSub::CreateSubBuff(computing, sub, *_owner, nullptr, held)) {
            made.push_back(std::move(bf));
        }
    }
    return made;
}

void BuffStackMgr::_endSet(std::vector<BuffPtr>& buffs)
{
    // Moved out first, so that whatever the removals below set off finds this set already empty.
    const std::vector<BuffPtr> ending = std::move(buffs);
    buffs.clear();
    for (const BuffPtr& bf : ending) {
        if (BuffOwner* owner = bf->getOwner()) {
            owner->RemoveBuff(*bf);
        }
        bf->UnInitialize();
    }
}

void BuffStackMgr::_createFullBuffs(BfStackInfo& info)
{
    info.stackFullBuffs = _createSet(*info.stackFullTmpl, *_owner, info.stackFullHeld);
}

void BuffStackMgr::StackBuff(int stackId, int stackLimit, const BuffTmpl& tmpl, BuffOwner* fromOwner,
    const std::shared_ptr<const BuffTmpl>& held)
{
    const IBuffTmplSub* subs = tmpl.GetSubTmpl();
    if (subs == nullptr) {
        return;
    }
    BfStackInfo& info = _stackMap[stackId];
    int n = info.stack + 1;
    // A different template rebuilds the set at the count reached: after two applications n is 3,
    // and a fresh value of 5 becomes 15.
    if (subs != info.stackBuffTmpl) {
        _endSet(info.stackBuffs);
        info.stackBuffTmpl = subs;
        info.stackBuffHeld = held;
        info.stackBuffs = _createSet(*subs, fromOwner != nullptr ? *fromOwner : *_owner, held);
        if (n >= 2) {
            for (const BuffPtr& bf : info.stackBuffs) {
                bf->lastValue = bf->value;
                bf->value = static_cast<float>(n) * bf->value;
                _owner->ChangeBuff(*bf);
            }
        }
        // Recorded before the limit is applied, because the values now stand at n and the rescale
        // below must divide by that count.
        info.stack = n;
    }
    // Limits are at least 1.
    info.stackLimit = std::max(stackLimit, 1);
    n = std::min(n, info.stackLimit);
    if (info.stack != n) {
        for (const BuffPtr& bf : info.stackBuffs) {
            // A buff that ended by a path of its own stays out of its cell.
            if (bf->IsEnded()) {
                continue;
            }
            bf->lastValue = bf->value;
            // A value is its base times the count, so 10 at 2 stacks gives base 5 and then 15 at
            // 3. The divisor is not 0: a stack at 0 has no template, so the branch above has
            // already set its count.
            bf->value = (bf->value / static_cast<float>(info.stack)) * static_cast<float>(n);
            _owner->ChangeBuff(*bf);
        }
        info.stack = n;
    }
    // A raised limit can leave a full stack short of it, which ends the full set. A full set
    // already standing is kept, not made again.
    if (n < info.stackLimit) {
        _endSet(info.stackFullBuffs);
    } else if (info.stackFullBuffs.empty() && info.stackFullTmpl != nullptr) {
        _createFullBuffs(info);
    }
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    // The end only moves later: a short application does not cut a longer one.
    info.endTime = std::max(info.endTime, timer.timeTriggerCount + tmpl.lastTime);
    if (info.endTimer) {
        if (info.endTimer->callTime != info.endTime) {
            info.endTimer->callTime = info.endTime;
            timer.ChangeTimer(info.endTimer);
        }
    } else {
        const std::weak_ptr<const char> life = _life;
        info.endTimer = timer.AddTimer(info.endTime, [this, life, stackId](int) {
            if (!life.expired()) {
                _onRemoveStack(stackId);
            }
            return false;
        }, false);
    }
}

void BuffStackMgr::SetStackFullBuff(int stackId, const BuffTmpl& tmpl, const std::shared_ptr<const BuffTmpl>& held)
{
    const IBuffTmplSub* subs = tmpl.GetSubTmpl();
    if (subs == nullptr) {
        return;
    }
    BfStackInfo& info = _stackMap[stackId];
    if (subs == info.stackFullTmpl) {
        return;
    }
    _endSet(info.stackFullBuffs);
    info.stackFullTmpl = subs;
    info.stackFullHeld = held;
    // A new entry has limit 0, and without the first test 0 >= 0 would pass for full before any
    // application.
    if (info.stackLimit > 0 && info.stack >= info.stackLimit) {
        _createFullBuffs(info);
    }
}

void BuffStackMgr::_onRemoveStack(int stackId)
{
    const auto it = _stackMap.find(stackId);
    if (it == _stackMap.end()) {
        return;
    }
    BfStackInfo& info = it->second;
    // Dropped so that the next StackBuff adds a new timer instead of moving the one that has
    // fired.
    info.endTimer.reset();
    _endSet(info.stackBuffs);
    _endSet(info.stackFullBuffs);
    // An entry with a full template stays, so the next stack still finds it. Clearing the stack
    // template makes that application build its set afresh at a count of 1.
    if (info.stackFullTmpl != nullptr) {
        info.stackBuffTmpl = nullptr;
        info.stackBuffHeld.reset();
        info.stack = 0;
    } else {
        _stackMap.erase(it);
    }
}

} // namespace Skill
