/*
 * Adds two things to the general buff owner: values bound to a single attack action, and skills
 * that keep track of the buffs they created. A buff with an affectIndex of 1 or more counts in a
 * slot of its value cell, and actionIndex, switched for the length of one query or trigger,
 * selects the slot to read. Cells size their slots when they are constructed, so actionAmount must
 * be set before the first buff arrives. Skills are keyed by instance id, and ending one ends its
 * buffs too.
 */
#include "hero/buff/PlayerBuffs.h"

#include "framework/container/Int32.h"
#include "skill/skill/Skill.h"

namespace Game {

namespace {

int Trunc(float v) { return Utility::SaturateToInt32(v); }

} // namespace

// ---- Reference holder

void PlayerBuffRefrence::AddBuffRef(Skill::Buff& bf)
{
    // The map holds weak pointers, so being listed here does not keep a buff alive. After
    // DestroyAll there is no map and further additions are ignored.
    if (_buffs) {
        _buffs->emplace(bf.id, bf.weak_from_this());
    }
}

void PlayerBuffRefrence::RemoveBuffRef(Skill::Buff& bf)
{
    if (_buffs) {
        _buffs->erase(bf.id);
    }
}

void PlayerBuffRefrence::DestroyAll()
{
    if (!_buffs) {
        return;
    }
    // The map is moved out and reset first. A RemoveBuffRef call during the loop then finds no
    // map, instead of erasing from the one being walked.
    const HeldMap held = std::move(*_buffs);
    _buffs.reset();
    for (const auto& [id, weak] : held) {
        const Skill::BuffOwner::BuffPtr bf = weak.lock();
        if (bf == nullptr) {
            continue;
        }
        if (Skill::BuffOwner* owner = bf->getOwner()) {
            owner->RemoveBuff(*bf);
        }
        bf->UnInitialize();
    }
}

// ---- Value cell

PlayerBuffs::BuffValuePlayerInfo::BuffValuePlayerInfo(BuffValueCaculateType type, PlayerBuffs& owner)
    : BuffValueCell(type)
    , valueActions(static_cast<size_t>(std::max(owner.actionAmount, 0)), type == BuffValueCaculateType::Tp_Multiply ? 1.0f : 0.0f)
    , _vActRefs(static_cast<size_t>(std::max(owner.actionAmount, 0)), 0)
    , playerBuff(&owner)
{
    // A product has to start at 1, because starting from 0 it would stay 0 whatever is multiplied
    // in.
    if (type == BuffValueCaculateType::Tp_Multiply) {
        _value = 1.0f;
    }
}

int PlayerBuffs::BuffValuePlayerInfo::_slotOf(const Skill::Buff& bf) const
{
    const int idx = bf.getBuffTmpl().affectIndex;
    // Indexes count from 1 and slots from 0. With two actions, 1 and 2 give slots 0 and 1, while 0
    // and 3 give -1.
    return idx >= 1 && static_cast<size_t>(idx) <= valueActions.size() ? idx - 1 : -1;
}

Skill::BuffOwner::BuffValueCell& PlayerBuffs::BuffValuePlayerInfo::Push(const Skill::BuffOwner::BuffPtr& bf)
{
    if (bf->getBuffTmpl().affectIndex < 1) {
        return BuffValueCell::Push(bf);
    }
    // A buff bound to an action the cell was not sized for has nowhere to count.
    const int slot = _slotOf(*bf);
    if (slot < 0) {
        return *this;
    }
    // The total tells GetValue whether the cell holds any action buff at all; the slot's own count
    // tells whether this action has one.
    _vActRefCount += 1;
    _vActRefs[static_cast<size_t>(slot)] += 1;
    if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        valueActions[static_cast<size_t>(slot)] *= bf->value;
        // Change scales the slot by value / lastValue, so lastValue must be the factor already
        // contained in the product.
        bf->lastValue = bf->value;
    } else {
        valueActions[static_cast<size_t>(slot)] += bf->value;
    }
    return *this;
}

Skill::BuffOwner::BuffValueCell& PlayerBuffs::BuffValuePlayerInfo::Pop(Skill::Buff& bf)
{
    // Pop has to choose the same route as Push did, or the counts of the shared part and the slots
    // would drift apart.
    if (bf.getBuffTmpl().affectIndex < 1) {
        return BuffValueCell::Pop(bf);
    }
    const int slot = _slotOf(bf);
    if (slot < 0) {
        return *this;
    }
    _vActRefCount -= 1;
    _vActRefs[static_cast<size_t>(slot)] -= 1;
    if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        if (bf.value != 0.0f) {
            valueActions[static_cast<size_t>(slot)] /= bf.value;
        }
    } else {
        valueActions[static_cast<size_t>(slot)] -= bf.value;
    }
    return *this;
}

Skill::BuffOwner::BuffValueCell& PlayerBuffs::BuffValuePlayerInfo::Change(Skill::Buff& bf)
{
    if (bf.getBuffTmpl().affectIndex < 1) {
        return BuffValueCell::Change(bf);
    }
    const int slot = _slotOf(bf);
    if (slot < 0) {
        return *this;
    }
    // Only the difference is applied, so other buffs in the slot are kept. A factor going from 2
    // to 3 multiplies the slot by 1.5; an added value going from 5 to 8 adds 3.
    if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        if (bf.lastValue != 0.0f) {
            valueActions[static_cast<size_t>(slot)] *= bf.value / bf.lastValue;
        }
    } else {
        valueActions[static_cast<size_t>(slot)] += bf.value - bf.lastValue;
    }
    return *this;
}

float PlayerBuffs::BuffValuePlayerInfo::GetValue(float defVal)
{
    if (_refCount + _vActRefCount <= 0) {
        return defVal;
    }
    const int act = playerBuff->actionIndex;
    if (act > 0 && static_cast<size_t>(act) <= valueActions.size()) {
        const size_t slot = static_cast<size_t>(act - 1);
        if (caculateType == BuffValueCaculateType::Tp_Multiply) {
            // With no shared buff the slot is returned alone, so the default does not get
            // multiplied in. A shared product of 2 and a slot of 1.5 give 3.
            if (_vActRefs[slot] > 0) {
                return _refCount <= 0 ? valueActions[slot] : BuffValueCell::GetValue(defVal) * valueActions[slot];
            }
            return BuffValueCell::GetValue(defVal);
        }
        // A slot without buffs holds 0 in a sum, so its count need not be checked.
        return BuffValueCell::GetValue(defVal) + valueActions[slot];
    }
    return BuffValueCell::GetValue(defVal);
}

// ---- Owner

std::unique_ptr<Skill::BuffOwner::BuffValueCell> PlayerBuffs::CreateBuffValueCell(BuffValueCaculateType calType)
{
    // The cell keeps a raw pointer to this owner to read actionIndex, so it must not outlive it.
    return std::make_unique<BuffValuePlayerInfo>(calType, *this);
}

int PlayerBuffs::CaculateBuffValue(Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx)
{
    const float v = WithActionIndex(actIdx, [&] { return GetBuffValue(type, 0.0f); });
    // Zero is read as no buff, so buffs that add up to zero also give the default.
    return v == 0.0f ? defValue : Trunc(v);
}

int PlayerBuffs::CaculateBuffValueMultiply(int value, Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx)
{
    const float v = WithActionIndex(actIdx, [&] { return GetBuffValue(type, 0.0f); });
    if (v == 0.0f || defValue == 0) {
        return value;
    }
    // The buff value is scaled by value / defValue: a buff of 150 on a value of 30 with a default
    // of 100 gives 45. Without a buff the value comes back unchanged.
    return Trunc(v * static_cast<float>(value) / static_cast<float>(defValue));
}

int PlayerBuffs::CaculateBuffValueMultiplyPlus(int value, Skill::BuffTmpl::BuffTypeDef type, int defValue, int actIdx)
{
    const float v = WithActionIndex(actIdx, [&] { return GetBuffValue(type, 0.0f); });
    if (v == 0.0f || defValue == 0) {
        // Same formula as CaculateBuffValueMultiply, but no buff gives 0, which suits a result
        // that is added on top of the value.
        return 0;
    }
    return Trunc(v * static_cast<float>(value) / static_cast<float>(defValue));
}

int PlayerBuffs::CaculateBuffParam(Skill::BuffTmpl::BuffTypeDef type, int defValue) const
{
    const float p = GetBuffParam(type, 0.0f);
    return p == 0.0f ? defValue : Trunc(p);
}

void PlayerBuffs::CaculateTriggerTime(TriggerBuffTime triggerTime, Skill::BuffOwner* target, int actIdx)
{
    // The previous index is restored afterwards, so a trigger fired from within another action's
    // trigger does not change the outer one's index.
    const int prev = actionIndex;
    actionIndex = actIdx;
    OnTriggerTime(triggerTime, target);
    actionIndex = prev;
}

void PlayerBuffs::OnTriggerTime(TriggerBuffTime triggerTime, Skill::BuffOwner* target)
{
    const auto it = buffTriggers.find(triggerTime);
    if (it == buffTriggers.end()) {
        return;
    }
    // A trigger may add or end buffs of this very time.
    std::vector<Skill::BuffOwner::BuffPtr> due;
    due.reserve(it->second.size());
    for (const auto& [id, bf] : it->second) {
        due.push_back(bf);
    }
    for (const auto& bf : due) {
        const int affect = bf->getBuffTmpl().affectIndex;
        // A buff in the copied list may have been ended by one before it, so this is checked at
        // its turn. Index 0 on either side matches everything: action 2 triggers buffs with index
        // 0 or 2 and skips index 1.
        if (!bf->IsEnded() && (actionIndex == 0 || affect == 0 || affect == actionIndex)) {
            DispatchTrigger(*bf, triggerTime, target);
        }
    }
}

bool PlayerBuffs::HasSkill(const std::shared_ptr<Skill::Skill>& skill) const
{
    return skill != nullptr && _skillBuffs.count(skill->GetInstanceID()) != 0;
}

void PlayerBuffs::AddSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    if (skill == nullptr || HasSkill(skill)) {
        return;
    }
    PlayerSKInfo& rec = _skillBuffs[skill->GetInstanceID()];
    rec.skill = skill;
    // Only skills with deadClear get a holder. It is passed to CreateBuff below, and _endSkill
    // later destroys whatever was gathered in it.
    if (skill->deadClear()) {
        rec.buffRef = Engine::MakeKept<PlayerBuffRefrence>();
    }
    for (const auto& data : skill->buffs()) {
        if (Skill::BuffOwner::BuffPtr bf = CreateBuff(data, rec.buffRef, nullptr)) {
            rec.buffs.push_back(std::move(bf));
        }
    }
}

void PlayerBuffs::_endSkill(PlayerSKInfo& rec)
{
    // The skill's direct buffs go first, then those left in the holder.
    for (const auto& bf : rec.buffs) {
        RemoveBuff(*bf);
        bf->UnInitialize();
    }
    if (rec.buffRef != nullptr) {
        rec.buffRef->DestroyAll();
    }
}

void PlayerBuffs::RemoveSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    if (skill == nullptr) {
        return;
    }
    const auto it = _skillBuffs.find(skill->GetInstanceID());
    if (it == _skillBuffs.end()) {
        return;
    }
    // The record is taken out of the map before its buffs end, so code that runs meanwhile already
    // sees the skill as gone.
    PlayerSKInfo rec = std::move(it->second);
    _skillBuffs.erase(it);
    _endSkill(rec);
}

void PlayerBuffs::Clear()
{
    // As in RemoveSkill, the records leave the map first. The base class clears last, once each
    // skill has ended its own buffs.
    Engine::KeptMap<int, PlayerSKInfo> records = std::move(_skillBuffs);
    _skillBuffs.clear();
    for (auto& [id, rec] : records) {
        _endSkill(rec);
    }
    BuffOwner::Clear();
}

} // namespace Game
