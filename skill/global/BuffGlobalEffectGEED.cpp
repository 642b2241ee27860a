/*
 * Registers its effect under the buff's id at the start and removes it by the same kind and id at
 * the end.
 */
#include "skill/global/BuffGlobalEffectGEED.h"

namespace Skill {

void BuffGlobalEffectGEED::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    BuffGlobalEffectMgr::getInstance()->AddEffect(_effectType, id, _groupKey, _effectValue);
}

void BuffGlobalEffectGEED::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    BuffGlobalEffectMgr::getInstance()->RemoveEffect(_effectType, id);
}

} // namespace Skill
