#pragma once
// The type codes that act at once and leave no buff object: heal or hit, one-time creations on the
// squad or the owner, effects without a buff, and the two stack codes.
#include <memory>

namespace Skill {

class BuffOwner;
class BuffRefrence;
class BuffTmpl;

class BuffInstantAction {
public:
    // Any other code does nothing.
    // `held` keeps `tmpl` alive for the sub-buffs it creates (null for a table's template).
    static void Run(BuffOwner& owner, const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef,
        BuffOwner* fromOwner, const std::shared_ptr<const BuffTmpl>& held = {});

private:
    static void _health(BuffOwner& owner, const BuffTmpl& tmpl);
    static void _emptyEffect(BuffOwner& owner, const BuffTmpl& tmpl);
};

} // namespace Skill
