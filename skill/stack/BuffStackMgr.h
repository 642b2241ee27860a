#pragma once
// The stacks of one owner: groups of sub-buffs whose values grow with each application of their
// stack template up to a limit, an optional second set that lives while the stack is full, and one
// end time for all of them, pushed further out by each application.
#include "framework/timer/TimerBase.h"
#include "skill/buff/Buff.h"
#include "skill/buff/IBuffTmplSub.h"

#include <map>
#include <memory>
#include <vector>

namespace Skill {

class BuffOwner;

class BuffStackMgr {
public:
    using BuffPtr = std::shared_ptr<Buff>;

    struct BfStackInfo {
        int stack = 0;
        std::vector<BuffPtr> stackBuffs;
        const IBuffTmplSub* stackBuffTmpl = nullptr;
        // Keep the templates the sets are made from alive (null for a table's template).
        std::shared_ptr<const BuffTmpl> stackBuffHeld;
        int stackLimit = 0;
        std::vector<BuffPtr> stackFullBuffs;
        const IBuffTmplSub* stackFullTmpl = nullptr;
        std::shared_ptr<const BuffTmpl> stackFullHeld;
        int endTime = 0;
        Utility::TimerBase::TimerInfoPtr endTimer;
    };

    explicit BuffStackMgr(BuffOwner& owner);
    BuffStackMgr(const BuffStackMgr&) = delete;
    BuffStackMgr& operator=(const BuffStackMgr&) = delete;
    ~BuffStackMgr();

    // fromOwner computes the sub-buffs' numbers; the stack's owner when null.
    void StackBuff(int stackId, int stackLimit, const BuffTmpl& tmpl, BuffOwner* fromOwner,
        const std::shared_ptr<const BuffTmpl>& held = {});
    void SetStackFullBuff(int stackId, const BuffTmpl& tmpl, const std::shared_ptr<const BuffTmpl>& held = {});
    void _onRemoveStack(int stackId);

    const BfStackInfo* GetStack(int stackId) const;

private:
    void _createFullBuffs(BfStackInfo& info);
    std::vector<BuffPtr> _createSet(
        const IBuffTmplSub& tmpl, BuffOwner& computing, const std::shared_ptr<const BuffTmpl>& held);
    void _endSet(std::vector<BuffPtr>& buffs);

    BuffOwner* _owner;
    std::map<int, BfStackInfo> _stackMap;
    // End timers hold this, so they never reach a manager that is gone.
    std::shared_ptr<const char> _life;
};

} // namespace Skill
