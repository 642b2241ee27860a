#pragma once
// A buff that creates buffs from its template's sub-templates on chosen units: the creation rule
// shared by every creator (one chance draw for all sub-templates, numbers computed from the
// creating owner, the trigger cool-down) and the target iterators.
#include "skill/buff/BuffTmplData.h"
#include "skill/buff/BuffValue.h"

#include <functional>
#include <memory>

namespace Skill {

class BuffRefrence;

class BuffCreateSub : public BuffValue {
public:
    using CreateCallback = std::function<void(BuffOwner&)>;
    // (callback, the trigger's target, the creator's owner).
    using TriggerFunc = void (*)(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);

    explicit BuffCreateSub(TriggerFunc triggerFunc);

    // Whether each creation checks and starts the template's trigger cool-down.
    bool isUseColdTime = true;

    static void IterPlayerSelf(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);
    static void IterTarget(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);
    // The owners of the squad's active heroes, in list order.
    static void IterPlayerTeamAll(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);
    // The active hero with the highest (lowest) health share; the first in list order wins ties.
    static void IterPlayerTeamStrong(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);
    static void IterPlayerTeamWeak(const CreateCallback& cb, BuffOwner* target, BuffOwner& owner);

    // The creation rule: nothing for a template without sub-templates. `held` keeps `tmpl` alive
    // (null for a table's template); each sub-buff holds a handle into it.
    static void CreateSubToTarget(BuffOwner& owner, const BuffTmpl& tmpl, BuffOwner& target,
        const std::shared_ptr<BuffRefrence>& aliveRef, const std::shared_ptr<const BuffTmpl>& held);
    // One sub-template with its computed numbers, created on `target`.
    static std::shared_ptr<Buff> CreateSubBuff(BuffOwner& owner, const BuffTmplData::BuffTmplSubData& sub,
        BuffOwner& target, const std::shared_ptr<BuffRefrence>& aliveRef, const std::shared_ptr<const BuffTmpl>& held);
    // The creation for one target under this creator's cool-down.
    void CreateSubToTarget(BuffOwner& bfOwner);

protected:
    // Runs the iterator with this creator's per-target creation.
    void _runTrigger(BuffOwner* target, BuffOwner& owner);

    TriggerFunc _triggerFunc;
    CreateCallback _createToTarget;
};

} // namespace Skill
