#pragma once
// A creator that creates its sub-buffs on a period: its own timer every `value` ms, or, with a
// cool-down key, the key's shared timer so that every creator of the key fires together.
#include "framework/timer/TimerBase.h"
#include "skill/creator/BuffCreateSub.h"

#include <map>
#include <memory>
#include <vector>

namespace Skill {

class BuffCreateSubRegularTime : public BuffCreateSub {
public:
    // The shared timer of one cool-down key and the creators on it, in subscription order.
    class TimerRef {
    public:
        Utility::TimerBase::TimerInfoPtr timer;
        int refCount = 0;

        void AddCallBack(const std::shared_ptr<BuffCreateSubRegularTime>& cb);
        void RemoveCallBack(const BuffCreateSubRegularTime& cb);
        bool OnTriggerTime(int triggerTime);

    private:
        std::vector<std::weak_ptr<BuffCreateSubRegularTime>> _onRegularTime;
    };

    using BuffCreateSub::BuffCreateSub;

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;
    virtual void OnCreateBuff(int triggerTime);
    virtual bool OnTimerCreateBuff(int triggerTime);

    // The shared timers by key; emptied whenever battle logic begins.
    static std::map<int, std::shared_ptr<TimerRef>>& _getCreateTimerRefMap();

protected:
    void OnUnInitialize() override;

private:
    Utility::TimerBase::TimerInfoPtr _createTimer;
    // The shared timer this creator joined (the map may have moved on to a newer one).
    std::shared_ptr<TimerRef> _timerRef;
};

} // namespace Skill
