#pragma once
// A template that carries sub-templates, and the chance (out of 10000, 0 for always) that they are
// created at one creation.
#include "skill/buff/BuffTmpl.h"

namespace Skill {

class IBuffTmplSub {
public:
    virtual ~IBuffTmplSub() = default;
    virtual int GetSubCount() const = 0;
    // Always a BuffTmplData::BuffTmplSubData.
    virtual const BuffTmpl& GetSub(int index) const = 0;
    virtual int GetCreateProbability() const = 0;
};

} // namespace Skill
