/*
 * Keeps one optional slot per channel, tying a component to a cached parameter. The constructor
 * fills slots from components already on the object; a move speed slot can also be made on demand
 * by IsCanEffect. Components register parameter functions into an existing slot, Dirty marks it
 * stale, and the next GetSpParameter recomputes it.
 */
#include "skill/channel/BuffSpEffect.h"

#include "skill/channel/BuffSpMoveSpeed.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"

#include <vector>

namespace Skill {

namespace {
// Cross-casts from the interface to the engine component, whose Ref lets Effect() notice that the
// object behind the raw eft pointer is gone.
template <class T>
Engine::Component* AsComponent(T* eft)
{
    return dynamic_cast<Engine::Component*>(eft);
}
} // namespace

BuffSpEffect::BuffSpEffect(Engine::GameObject* obj)
    : _obj(obj)
{
    if (obj == nullptr) {
        return;
    }
    std::vector<ISpEffect*> found;
    obj->GetComponentsInChildren<ISpEffect>(found, true);
    for (ISpEffect* eft : found) {
        auto& slot = _slot(eft->GetDef());
        if (!slot) {
            slot.emplace();
        }
        // A later component of the same channel takes the slot.
        slot->component = AsComponent(eft);
        slot->eft = eft;
    }
}

bool BuffSpEffect::IsCanEffect(BuffSpecialDef def)
{
    auto& slot = _slot(def);
    if (slot) {
        ISpEffect* eft = slot->Effect();
        return eft != nullptr && eft->IsCanEffect();
    }
    Engine::GameObject* obj = _obj.get();
    if (def != BuffSpecialDef::Def_MoveSpeed || obj == nullptr) {
        return false;
    }
    // The slot has to exist before AddComponent, because AddSpParameterFunc ignores a channel
    // without one.
    slot.emplace();
    // Its creation step registers its parameter function in the new slot.
    BuffSpMoveSpeed* moveSpeed = obj->AddComponent<BuffSpMoveSpeed>();
    auto& made = _slot(def);
    made->component = moveSpeed;
    made->eft = moveSpeed;
    return moveSpeed->IsCanEffect();
}

bool BuffSpEffect::IsCanEffect(const BuffOwner& owner, BuffSpecialDef def)
{
    if (const EnemyAttack* brain = BuffUnit::EnemyAttackOf(owner)) {
        return brain->bfSpEffect != nullptr && brain->bfSpEffect->IsCanEffect(def);
    }
    if (const EnemyAttackSkill* boss = BuffUnit::EnemyAttackSkillOf(owner)) {
        return boss->bfSpEffect != nullptr && boss->bfSpEffect->IsCanEffect(def);
    }
    return false;
}

void BuffSpEffect::AddSpParameterFunc(BuffSpecialDef def, std::function<float()> func)
{
    auto& slot = _slot(def);
    if (!slot) {
        return;
    }
    if (!slot->paramFunc) {
        slot->paramFunc = std::move(func);
        return;
    }
    // The earlier function moves into the new closure, forming a chain: functions returning 0.5
    // and 1.5 read as 2.
    slot->paramFunc = [prev = std::move(slot->paramFunc), next = std::move(func)] { return prev() + next(); };
}

float BuffSpEffect::GetSpParameter(BuffSpecialDef def)
{
    auto& slot = _slot(def);
    if (!slot) {
        return 1.0f;
    }
    if (slot->dirty) {
        // Cleared before the call, so a Dirty raised while the function runs still forces another
        // recompute.
        slot->dirty = false;
        slot->paramResult = slot->paramFunc ? slot->paramFunc() : 0.0f;
    }
    return slot->paramResult;
}

float BuffSpEffect::GetSpParameters(int mask)
{
    float result = 1.0f;
    for (int i = 0; i < SpecialAmount; ++i) {
        const auto def = static_cast<BuffSpecialDef>(i);
        if (!_slot(def) || (mask & (1 << i)) == 0) {
            continue;
        }
        // A parameter of 0 or less is left out instead of zeroing the product: mask 3 with frozen
        // 0 and move speed 0.5 gives 0.5.
        const float p = GetSpParameter(def);
        if (p > 0.0f) {
            result *= p;
        }
    }
    return result;
}

void BuffSpEffect::Dirty(BuffSpecialDef def)
{
    auto& slot = _slot(def);
    if (!slot) {
        return;
    }
    // Both marks are needed: this one makes GetSpParameter call the function again, the
    // component's own makes that function reread the owner.
    slot->dirty = true;
    if (ISpEffect* eft = slot->Effect()) {
        eft->Dirty();
    }
}

bool BuffSpEffect::IsDirty(BuffSpecialDef def) const
{
    const auto& slot = _slot(def);
    return slot && slot->dirty;
}

} // namespace Skill
