/*
 * Start and end are a matched pair of changes on one key: if 15 was added, the end passes -15 even
 * when the value has since become 20.
 */
#include "skill/global/BuffGlobalValue.h"

#include "skill/buff/TruncInt.h"
#include "skill/global/BuffGlobalValueMgr.h"

namespace Skill {

void BuffGlobalValue::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    _addedValue = value;
    BuffGlobalValueMgr::getInstance()->ChangeEffectValue(TruncInt(tmpl.param), _addedValue);
}

void BuffGlobalValue::OnUnInitialize()
{
    BuffValue::OnUnInitialize();
    BuffGlobalValueMgr::getInstance()->ChangeEffectValue(TruncInt(_buffTmpl->param), -_addedValue);
}

} // namespace Skill
