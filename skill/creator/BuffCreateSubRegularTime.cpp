/*
 * Drives periodic creation by one of two timers. Without a positive cool-down value the creator
 * has a timer of its own, which calls OnTimerCreateBuff. Otherwise the creators of a key share a
 * TimerRef, whose timer reaches each of them through OnTriggerTime and OnCreateBuff; the first
 * creator sets it up and the last one to leave removes it. The timer callbacks hold weak handles
 * and return false when there is nothing left to serve.
 */
#include "skill/creator/BuffCreateSubRegularTime.h"

#include "battle/logic/LogicMgr.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"

#include <algorithm>
#include <optional>

namespace Skill {

void BuffCreateSubRegularTime::TimerRef::AddCallBack(const std::shared_ptr<BuffCreateSubRegularTime>& cb)
{
    _onRegularTime.push_back(cb);
    refCount += 1;
}

void BuffCreateSubRegularTime::TimerRef::RemoveCallBack(const BuffCreateSubRegularTime& cb)
{
    // An expired entry locks to null and so never matches.
    const auto it = std::find_if(_onRegularTime.begin(), _onRegularTime.end(),
        [&](const std::weak_ptr<BuffCreateSubRegularTime>& w) { return w.lock().get() == &cb; });
    if (it != _onRegularTime.end()) {
        _onRegularTime.erase(it);
    }
    refCount -= 1;
}

bool BuffCreateSubRegularTime::TimerRef::OnTriggerTime(int triggerTime)
{
    if (refCount <= 0) {
        return false;
    }
    // By index: a creation may end a creator of this key.
    for (size_t i = 0; i < _onRegularTime.size(); ++i) {
        // The locked handle keeps the creator alive through its own creation, even if that
        // creation ends the buff.
        if (const auto cb = _onRegularTime[i].lock()) {
            cb->OnCreateBuff(triggerTime);
        }
    }
    return true;
}

std::map<int, std::shared_ptr<BuffCreateSubRegularTime::TimerRef>>& BuffCreateSubRegularTime::_getCreateTimerRefMap()
{
    static std::optional<std::map<int, std::shared_ptr<TimerRef>>> map;
    if (!map) {
        map.emplace();
        // Added together with the map on first use, so the handler is registered once. Clearing
        // drops only the map's handles; creators still on a shared timer keep it through
        // _timerRef.
        Game::LogicMgr::getInstance()->logicBegan.Add([] { map->clear(); });
    }
    return *map;
}

void BuffCreateSubRegularTime::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffCreateSub::Initialize(tmpl, owner);
    // The cool-down is this creator's period, not a check.
    isUseColdTime = false;
    // A repeated start keeps the running timer, so a creator never has two.
    if (_createTimer) {
        return;
    }
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    const auto self = std::static_pointer_cast<BuffCreateSubRegularTime>(shared_from_this());
    if (tmpl.triggerColdTimeValue <= 0) {
        // The template's raw value, not the enhanced one.
        const int period = TruncInt(tmpl.value);
        const std::weak_ptr<BuffCreateSubRegularTime> weak = self;
        _createTimer = timer.AddConstTimer(timer.timeTriggerCount + period, period, [weak](int t) {
            const auto bf = weak.lock();
            return bf != nullptr && bf->OnTimerCreateBuff(t);
        }, false);
        return;
    }
    auto& refs = _getCreateTimerRefMap();
    std::shared_ptr<TimerRef>& ref = refs[tmpl.triggerColdTimeKey];
    // Only the first creator of a key sets the period and the phase. If it starts at 2000 with a
    // cool-down of 500, the timer is due at 2500, and a creator joining at 2300 is served then
    // too.
    if (ref == nullptr) {
        ref = std::make_shared<TimerRef>();
        // A strong handle here would make a ring, since the TimerRef holds the timer and the timer
        // holds this callback.
        const std::weak_ptr<TimerRef> weakRef = ref;
        ref->timer = timer.AddConstTimer(timer.timeTriggerCount + tmpl.triggerColdTimeValue, tmpl.triggerColdTimeValue,
            [weakRef](int t) {
                const auto r = weakRef.lock();
                return r != nullptr && r->OnTriggerTime(t);
            }, false);
    }
    ref->AddCallBack(self);
    _timerRef = ref;
    _createTimer = ref->timer;
}

void BuffCreateSubRegularTime::OnCreateBuff(int)
{
    if (BuffOwner* owner = getOwner()) {
        // No outside trigger brings a target, so the owner is passed as both target and owner.
        _runTrigger(owner, *owner);
    }
}

bool BuffCreateSubRegularTime::OnTimerCreateBuff(int)
{
    BuffOwner* owner = getOwner();
    // The timer handle is empty after the end, which stops a late tick.
    if (!_createTimer || owner == nullptr) {
        return false;
    }
    _runTrigger(owner, *owner);
    return true;
}

void BuffCreateSubRegularTime::OnUnInitialize()
{
    BuffCreateSub::OnUnInitialize();
    if (!_createTimer) {
        return;
    }
    Game::GameTimer& timer = Game::GameLogicGlobal::getInstance()->timer;
    if (_timerRef == nullptr) {
        timer.RemoveTimer(_createTimer);
    } else {
        _timerRef->RemoveCallBack(*this);
        if (_timerRef->refCount <= 0) {
            timer.RemoveTimer(_timerRef->timer);
            auto& refs = _getCreateTimerRefMap();
            const auto it = refs.find(getBuffTmpl().triggerColdTimeKey);
            // The map may have been cleared and the key given a newer TimerRef since this creator
            // joined. Erasing by key alone would drop the timer of other creators.
            if (it != refs.end() && it->second == _timerRef) {
                refs.erase(it);
            }
        }
        _timerRef.reset();
    }
    _createTimer.reset();
}

} // namespace Skill
