/*
 * Keeps a unit's live buffs and combines their values. CreateBuff makes a buff, initializes it and
 * hands it to AddBuff, which files it by id and pushes it into the value info of its type;
 * GetBuffValue reads that info back. Removal pops the value, while UnInitialize is a separate step
 * that lets the buff undo its other effects. Triggers and disappearance use their own lists of the
 * same buffs, and since a buff's code may change those lists, the walks over them work on ids or
 * on a list moved out first.
 */
#include "skill/owner/BuffOwner.h"

#include "engine/Log.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/BuffKindFactory.h"
#include "skill/instant/BuffInstantAction.h"
#include "skill/owner/BuffColdTimeMgr.h"
#include "skill/stack/BuffStackMgr.h"

#include <algorithm>

namespace Skill {

// ---- Cells

BuffOwner::BuffValueCell::BuffValueCell(BuffValueCaculateType type)
    : caculateType(type)
    , _value(type == BuffValueCaculateType::Tp_Multiply ? 1.0f : 0.0f)
{
}

float BuffOwner::BuffValueCell::CaculateRealTimeBuffValue(float value)
{
    if (caculateType == BuffValueCaculateType::Tp_Add) {
        for (const auto& [id, bf] : _realTimeBuffs) {
            bf->CaculateBuffValue();
            value += bf->value;
        }
    } else if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        for (const auto& [id, bf] : _realTimeBuffs) {
            bf->CaculateBuffValue();
            value *= bf->value;
        }
    }
    return value;
}

float BuffOwner::BuffValueCell::GetValue(float defVal)
{
    // The count decides emptiness, not the total: buffs of +5 and -5 read as 0, while a cell
    // without buffs reads as defVal.
    return _refCount <= 0 ? defVal : CaculateRealTimeBuffValue(_value);
}

BuffOwner::BuffValueCell& BuffOwner::BuffValueCell::Push(const BuffPtr& bf)
{
    // Real-time buffs are counted too, so a cell holding nothing else still gives a computed value
    // instead of the default.
    _refCount += 1;
    if (bf->isRealTime) {
        _realTimeBuffs.emplace(bf->id, bf);
    } else if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        _value = _value * bf->value;
        // Change needs the factor that is in the product now in order to replace it.
        bf->lastValue = bf->value;
    } else if (caculateType == BuffValueCaculateType::Tp_Add) {
        _value = _value + bf->value;
    }
    return *this;
}

// Undoes Push using the buff's current value, so that value must be the one already counted; a
// re-valued buff has to go through Change first.
BuffOwner::BuffValueCell& BuffOwner::BuffValueCell::Pop(Buff& bf)
{
    _refCount -= 1;
    if (bf.isRealTime) {
        _realTimeBuffs.erase(bf.id);
    } else if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        // Factors reaching a cell are non-zero; a zero one would have emptied the product for good.
        if (bf.value != 0.0f) {
            _value = _value / bf.value;
        }
    } else if (caculateType == BuffValueCaculateType::Tp_Add) {
        _value = _value - bf.value;
    }
    return *this;
}

BuffOwner::BuffValueCell& BuffOwner::BuffValueCell::Change(Buff& bf)
{
    if (bf.isRealTime) {
        // Nothing is stored for a real-time buff, so the next read picks up its new value.
        return *this;
    }
    if (caculateType == BuffValueCaculateType::Tp_Multiply) {
        if (bf.lastValue != 0.0f) {
            // Swaps the old factor for the new one: a product of 6 with lastValue 2 and value 3
            // becomes 9. The check above keeps a zero out of the divisor.
            _value = _value * (bf.value / bf.lastValue);
        }
    } else if (caculateType == BuffValueCaculateType::Tp_Add) {
        // Only the difference is added: going from 10 to 12 raises the sum by 2.
        _value = _value + (bf.value - bf.lastValue);
    }
    return *this;
}

// ---- Value infos

float BuffOwner::BuffValueInfoDefault::GetValue(float defVal) { return refCount <= 0 ? defVal : cell->GetValue(defVal); }

void BuffOwner::BuffValueInfoDefault::BuffPush(const BuffPtr& bf)
{
    cell->Push(bf);
    refCount += 1;
}

void BuffOwner::BuffValueInfoDefault::BuffPop(Buff& bf)
{
    cell->Pop(bf);
    refCount -= 1;
}

void BuffOwner::BuffValueInfoDefault::BuffChange(Buff& bf) { cell->Change(bf); }

// Gives null for an index outside the configured cells and for an empty slot. The negative check
// comes first because the cast would turn -1 into a huge index.
BuffOwner::BuffValueCell* BuffOwner::BuffValueInfoCustom::_cellOf(const Buff& bf) const
{
    const int cellId = bf.getBuffTmpl().buffStyle.cellId;
    if (cellId < 0 || static_cast<size_t>(cellId) >= owner->customBuffCells.size()) {
        return nullptr;
    }
    return owner->customBuffCells[static_cast<size_t>(cellId)].get();
}

// The formula runs only while some buff of the type is live; otherwise the caller's default
// stands, whatever the shared cells hold.
float BuffOwner::BuffValueInfoCustom::GetValue(float defVal) { return refCount <= 0 ? defVal : caculateFunc(*owner); }

void BuffOwner::BuffValueInfoCustom::BuffPush(const BuffPtr& bf)
{
    // A template naming a cell this side does not configure still counts as live; it adds nothing.
    if (BuffValueCell* cell = _cellOf(*bf)) {
        cell->Push(bf);
    }
    refCount += 1;
}

void BuffOwner::BuffValueInfoCustom::BuffPop(Buff& bf)
{
    if (BuffValueCell* cell = _cellOf(bf)) {
        cell->Pop(bf);
    }
    refCount -= 1;
}

void BuffOwner::BuffValueInfoCustom::BuffChange(Buff& bf)
{
    if (BuffValueCell* cell = _cellOf(bf)) {
        cell->Change(bf);
    }
}

// ---- Owner

BuffOwner::BuffOwner()
    : _life(Engine::MakeKept<char>('\0'))
{
}

// Uses the non-virtual _clearOwn, since a virtual call made here would not reach a derived
// override. _life goes last so that ending buffs can still find their owner through its handle.
BuffOwner::~BuffOwner()
{
    _clearOwn();
    buffStack.reset();
    _life.reset();
}

BuffOwner::BuffPtr BuffOwner::CreateBuff(const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef,
    BuffOwner* fromOwner, const std::shared_ptr<const BuffTmpl>& held)
{
    BuffKindFactory::Result made = BuffKindFactory::Make(tmpl, *this);
    switch (made.outcome) {
    case BuffKindFactory::Outcome::Instant:
        // An instant template acts at once and leaves no buff behind, so a null result does not by
        // itself mean failure.
        CreateEnemyBuff(tmpl, aliveRef, fromOwner, held);
        return nullptr;
    case BuffKindFactory::Outcome::Refused:
        return nullptr;
    case BuffKindFactory::Outcome::NoKind:
        // Logged, not thrown: one bad template must not end the battle.
        Engine::Debug::LogError("buff tmpl type " + BuffTypeName(tmpl.type()) + " no implement");
        return nullptr;
    case BuffKindFactory::Outcome::Made:
        break;
    }
    const BuffPtr& bf = made.buff;
    // Ids rise across all owners, which makes them unique in the process and lets maps keyed by id
    // walk in creation order.
    idSeq += 1;
    bf->id = idSeq;
    bf->aliveRef = aliveRef;
    bf->HoldTmpl(held);
    // Initialize must come before AddBuff: the cell takes in the value computed here, BuffRealTime
    // replaces its valueType here, and BuffMaxHp reads the cell while it does not yet contain
    // itself.
    bf->Initialize(tmpl, *this);
    AddBuff(bf, made.calType);
    return bf;
}

void BuffOwner::CreateEnemyBuff(const BuffTmpl& tmpl, const std::shared_ptr<BuffRefrence>& aliveRef,
    BuffOwner* fromOwner, const std::shared_ptr<const BuffTmpl>& held)
{
    BuffInstantAction::Run(*this, tmpl, aliveRef, fromOwner, held);
}

void BuffOwner::AddBuff(const BuffPtr& bf, BuffValueCaculateType calType)
{
    // A buff already listed is not pushed a second time, which would count its value twice.
    if (!buffMap.emplace(bf->id, bf).second) {
        return;
    }
    // A buff without a value type is live and listed but feeds no cell.
    if (bf->valueType == BuffTypeDef::Type_None) {
        return;
    }
    auto it = buffValues.find(bf->valueType);
    if (it == buffValues.end()) {
        // The first buff of a type fixes how the type combines; calType is ignored for later ones
        // and for types that have a custom info.
        it = buffValues.emplace(bf->valueType, std::make_unique<BuffValueInfoDefault>(CreateBuffValueCell(calType))).first;
    }
    it->second->BuffPush(bf);
}

// Takes the buff out of the live map and its value, but does not end it: the caller also runs
// UnInitialize. A second call finds no entry and returns, so the value is popped once.
void BuffOwner::RemoveBuff(Buff& bf)
{
    const auto found = buffMap.find(bf.id);
    if (found == buffMap.end()) {
        return;
    }
    // Held until the pop is done: the map may hold the last share.
    const BuffPtr keep = found->second;
    buffMap.erase(found);
    if (bf.valueType == BuffTypeDef::Type_None) {
        return;
    }
    // The info stays in the map when its last buff goes; its count of 0 makes it return the
    // default.
    if (const auto it = buffValues.find(bf.valueType); it != buffValues.end()) {
        it->second->BuffPop(bf);
    }
}

// Call it after the buff has been re-valued: the cell moves by the difference between value and
// lastValue.
void BuffOwner::ChangeBuff(Buff& bf)
{
    if (bf.valueType == BuffTypeDef::Type_None) {
        return;
    }
    if (const auto it = buffValues.find(bf.valueType); it != buffValues.end()) {
        it->second->BuffChange(bf);
    }
}

float BuffOwner::GetBuffValue(BuffTypeDef key, float defaultValue) const
{
    const auto it = buffValues.find(key);
    // The default serves both a type never used and one whose buffs have all gone.
    return it == buffValues.end() ? defaultValue : it->second->GetValue(defaultValue);
}

std::unique_ptr<BuffOwner::BuffValueCell> BuffOwner::CreateBuffValueCell(BuffValueCaculateType calType)
{
    return std::make_unique<BuffValueCell>(calType);
}

// Has to run before the first buff of the type arrives, because AddBuff would otherwise have
// created a default info that this call does not replace.
void BuffOwner::SetBuffValueInfoCustom(BuffTypeDef buffType, BuffValueInfoCustom::Func func)
{
    // A type set up twice keeps its first source.
    buffValues.emplace(buffType, std::make_unique<BuffValueInfoCustom>(std::move(func), *this));
}

float BuffOwner::GetCustomCellValue(int cellIndex, float defVal) const
{
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= customBuffCells.size()) {
        return defVal;
    }
    BuffValueCell* cell = customBuffCells[static_cast<size_t>(cellIndex)].get();
    return cell == nullptr ? defVal : cell->GetValue(defVal);
}

float BuffOwner::GetBuffParam(BuffTypeDef key, float defaultValue) const
{
    const auto it = buffParams.find(key);
    return it == buffParams.end() ? defaultValue : it->second;
}

namespace {
// Uses find rather than the index operator, so that reading an unknown key gives 0 without adding
// an entry.
int ReadTally(const Engine::KeptMap<int, int>& map, int key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}
} // namespace

int BuffOwner::GetCustomParam(int key) const { return ReadTally(_customParams, key); }

// A key seen for the first time starts at 0. Buffs pass a negative val to take back what they
// added.
void BuffOwner::ChangeCustomParam(int key, int val) { _customParams[key] += val; }

int BuffOwner::GetDropValueEnhance(int enhanceKey) const { return ReadTally(dropValueEnhance, enhanceKey); }

void BuffOwner::ChangeDropValueEnhance(int enhanceKey, int changeValue) { dropValueEnhance[enhanceKey] += changeValue; }

int BuffOwner::GetBuffValueEnhance(int enhanceKey) const
{
    const auto it = buffValueEnhance.find(enhanceKey);
    return it == buffValueEnhance.end() ? 0 : it->second.enhanceValue;
}

void BuffOwner::ChangeBuffValueEnhance(int enhanceKey, int changeValue)
{
    const auto it = buffValueEnhance.find(enhanceKey);
    if (it == buffValueEnhance.end()) {
        // A new entry has no buffs listed yet, so there is nothing to re-value.
        buffValueEnhance[enhanceKey].enhanceValue = changeValue;
        return;
    }
    it->second.enhanceValue += changeValue;
    // The new total must be stored before this call, so that buffs reading the tally see it.
    ReCaculateEnhancedBuffs(it->second);
}

void BuffOwner::AddBuffBeEnhanced(int enhanceKey, const BuffPtr& bf)
{
    // Creates the entry with an enhancement of 0 if needed. The list holds a share of the buff
    // until RemoveBuffBeEnhanced takes it out.
    buffValueEnhance[enhanceKey].enhancedBuffs.push_back(bf);
}

void BuffOwner::RemoveBuffBeEnhanced(int enhanceKey, const Buff& bf)
{
    const auto it = buffValueEnhance.find(enhanceKey);
    if (it == buffValueEnhance.end()) {
        return;
    }
    auto& list = it->second.enhancedBuffs;
    // Matched by address, and one entry is erased per call, so each registration needs its own
    // removal.
    const auto pos = std::find_if(list.begin(), list.end(), [&](const BuffPtr& b) { return b.get() == &bf; });
    if (pos != list.end()) {
        list.erase(pos);
    }
}

void BuffOwner::ReCaculateEnhancedBuffs(ValueEnhanceInfo& enhanceInfo)
{
    // By index: re-valuing cannot add to or remove from the list.
    for (size_t i = 0; i < enhanceInfo.enhancedBuffs.size(); ++i) {
        const BuffPtr bf = enhanceInfo.enhancedBuffs[i];
        // Re-value first, then let the cell apply the difference; the other way round the cell
        // would miss the change.
        bf->CaculateBuffValue();
        ChangeBuff(*bf);
    }
}

void BuffOwner::AddBuffGroupAmount(int groupId) { buffGroupAmountMap[groupId] += 1; }

void BuffOwner::RemoveBuffGroupAmount(int groupId)
{
    const auto it = buffGroupAmountMap.find(groupId);
    if (it == buffGroupAmountMap.end()) {
        return;
    }
    if (it->second > 1) {
        it->second -= 1;
    } else {
        // The last member erases the entry, and a missing group reads as 0.
        buffGroupAmountMap.erase(it);
    }
}

int BuffOwner::GetBuffGroupAmount(int groupId) const { return ReadTally(buffGroupAmountMap, groupId); }

void BuffOwner::AddBuffTrigger(TriggerBuffTime triggerTime, const BuffPtr& bf)
{
    buffTriggers[triggerTime].emplace(bf->id, bf);
}

void BuffOwner::RemoveBuffTrigger(TriggerBuffTime triggerTime, const Buff& bf)
{
    if (const auto it = buffTriggers.find(triggerTime); it != buffTriggers.end()) {
        it->second.erase(bf.id);
    }
}

// Runs the buffs registered for a moment in ascending id order. With ids 3 and 7 and idSeq at 9,
// it visits 3, searches from 4 and finds 7, then searches from 8; a buff 10 made meanwhile lies
// above lastId and is left out.
void BuffOwner::OnTriggerTime(TriggerBuffTime triggerTime, BuffOwner* target)
{
    if (buffTriggers.find(triggerTime) == buffTriggers.end()) {
        return;
    }
    // The list may change while it is walked (a trigger ends or makes buffs, a kill clears the owner):
    // walk by id, looking the list up again each step, and leave buffs made during the walk for the
    // next trigger.
    const int lastId = idSeq;
    int nextId = 0;
    for (;;) {
        const auto list = buffTriggers.find(triggerTime);
        if (list == buffTriggers.end()) {
            return;
        }
        const auto it = list->second.lower_bound(nextId);
        if (it == list->second.end() || it->first > lastId) {
            return;
        }
        nextId = it->first + 1;
        // The share keeps the buff alive even if its own trigger removes it from the lists.
        const BuffPtr bf = it->second;
        DispatchTrigger(*bf, triggerTime, target);
    }
}

void BuffOwner::DispatchTrigger(Buff& bf, TriggerBuffTime triggerTime, BuffOwner* target)
{
    // The pair allows the same buff to answer a different trigger time from inside its own
    // trigger; only the same time is blocked.
    const std::pair<int, TriggerBuffTime> key(bf.id, triggerTime);
    if (std::find(_dispatching.begin(), _dispatching.end(), key) != _dispatching.end()) {
        return;
    }
    _dispatching.push_back(key);
    DoBuffTrigger(bf, target);
    // Searched again because nested dispatches push into the vector and may move its storage.
    _dispatching.erase(std::find(_dispatching.begin(), _dispatching.end(), key));
}

// Runs the trigger unless its key is cooling down. Keys are shared between owners, so a trigger on
// one unit can hold back a buff on another. A triggerColdTimeValue of 0 or less means no cool-down
// is checked or set.
void BuffOwner::DoBuffTrigger(Buff& bf, BuffOwner* target)
{
    const BuffTmpl& tmpl = bf.getBuffTmpl();
    BuffColdTimeMgr& cold = *BuffColdTimeMgr::getInstance();
    if (tmpl.triggerColdTimeValue > 0 && cold.IsColdTime(tmpl.triggerColdTimeKey)) {
        return;
    }
    bf.OnTrigger(target);
    if (tmpl.triggerColdTimeValue > 0) {
        // Set after the trigger has run, whatever it did. At timeCount 5000 with a value of 300
        // the key is blocked until 5300.
        cold.SetColdTime(tmpl.triggerColdTimeKey, Game::GameLogicGlobal::getInstance()->timeCount + tmpl.triggerColdTimeValue);
    }
}

void BuffOwner::AddDisappearBuff(const BuffPtr& bf)
{
    // Filed under the template's disappearType, which RemoveDisappearBuff reads again to find the
    // same list.
    buffDisappearMap[bf->getBuffTmpl().disappearType].emplace(bf->id, bf);
}

void BuffOwner::RemoveDisappearBuff(const Buff& bf)
{
    if (const auto it = buffDisappearMap.find(bf.getBuffTmpl().disappearType); it != buffDisappearMap.end()) {
        it->second.erase(bf.id);
    }
}

void BuffOwner::OnDisappearBuff(BuffTmpl::BuffDisappearDef disappearType)
{
    const auto it = buffDisappearMap.find(disappearType);
    if (it == buffDisappearMap.end()) {
        return;
    }
    // The list is moved out and its entry erased before any buff ends, so a buff that unregisters
    // itself cannot disturb the loop, and one registered meanwhile lands in a new list and
    // survives.
    const BuffMap list = std::move(it->second);
    buffDisappearMap.erase(it);
    for (const auto& [id, bf] : list) {
        // The value is popped before UnInitialize, as BuffMaxHp expects when it reads the total
        // without itself.
        RemoveBuff(*bf);
        bf->UnInitialize();
    }
}

// Ends the live buffs from a moved-out map, so a RemoveBuff call made while one ends finds nothing
// and cannot break the loop.
void BuffOwner::_clearOwn()
{
    const BuffMap live = std::move(buffMap);
    buffMap.clear();
    for (const auto& [id, bf] : live) {
        bf->UnInitialize();
    }
    // Cleared after the buffs have ended, since ending may still read values or write params, as
    // BuffParamValueLast does. Custom value infos go as well and need SetBuffValueInfoCustom again
    // before reuse.
    buffParams.clear();
    buffValues.clear();
    buffTriggers.clear();
}

void BuffOwner::Clear() { _clearOwn(); }

// Walks the live map directly, so a buff's Attach must not remove buffs from this owner; the same
// holds for Dettach.
void BuffOwner::Attach()
{
    for (const auto& [id, bf] : buffMap) {
        bf->Attach();
    }
}

void BuffOwner::Dettach()
{
    for (const auto& [id, bf] : buffMap) {
        bf->Dettach();
    }
}

// Created on first use and kept until the owner is destroyed, so the reference stays valid through
// Clear.
BuffStackMgr& BuffOwner::_getBuffStackMgr()
{
    if (!buffStack) {
        buffStack = std::make_unique<BuffStackMgr>(*this);
    }
    return *buffStack;
}

} // namespace Skill
