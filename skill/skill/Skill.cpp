#include "skill/skill/Skill.h"

#include <cstdint>

namespace Skill {

int Skill::groupId() const
{
    // A group of 0 or less is no group: it stays so whatever hero brings it.
    if (_tmpl->groupId <= 0) {
        return _tmpl->groupId;
    }
    // 32-bit arithmetic, wrapping rather than overflowing.
    const uint32_t shifted = static_cast<uint32_t>(playerSourceId) << 20;
    return static_cast<int>(static_cast<uint32_t>(_tmpl->groupId) + shifted);
}

int Skill::GetInstanceID()
{
    if (_instId == 0) {
        _instSeqId += 1;
        _instId = _instSeqId;
    }
    return _instId;
}

} // namespace Skill
