#pragma once
// What BuffOwner::CreateBuff makes of each type code: the kind of buff, or an instant action, and
// the combine type the first buff of the type gives its owner's cell.
#include "skill/owner/BuffOwner.h"

#include <memory>

namespace Skill {

class BuffKindFactory {
public:
    enum class Outcome { Made, Instant, Refused, NoKind };

    struct Result {
        Outcome outcome = Outcome::NoKind;
        std::shared_ptr<Buff> buff;
        BuffOwner::BuffValueCaculateType calType = BuffOwner::BuffValueCaculateType::Tp_Multiply;
    };

    // Refused: a frozen buff on an owner whose frozen channel cannot take it.
    static Result Make(const BuffTmpl& tmpl, const BuffOwner& owner);
};

} // namespace Skill
