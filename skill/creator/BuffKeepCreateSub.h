#pragma once
// Gives its sub-buffs once to each hero of the squad, checking every 500 ms for heroes that joined,
// as long as it and its hero live.
#include "skill/creator/BuffCreateSub.h"

#include <set>

namespace Skill {

class BuffKeepCreateSub : public BuffValue {
public:
    static constexpr int checkInterval = 500;

    explicit BuffKeepCreateSub(BuffCreateSub::TriggerFunc triggerFunc);

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    bool _onCheck();
    void _serve(BuffOwner& target);

    BuffCreateSub::TriggerFunc _triggerFunc;
    BuffCreateSub::CreateCallback _serveTarget;
    Utility::TimerBase::TimerInfoPtr _checkTimer;
    // Instance ids of the heroes already served.
    std::set<int> _served;
};

} // namespace Skill
