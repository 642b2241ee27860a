/*
 * Ties a buff to its owner and its visuals, and unties both again. Initialize enters it in the
 * lists its template asks for and then attaches the effects; UnInitialize takes the same entries
 * out. On the way out the owner is reached through getOwner, so effects and the alive reference
 * are still released after the owner is gone.
 */
#include "skill/buff/Buff.h"

#include "framework/run/GameGlobalParam.h"
#include "hero/effect/BuffEffectShower.h"
#include "hero/effect/PlayerBuffEffectTurn.h"
#include "skill/buff/BuffEffectPool.h"
#include "skill/buff/BuffRefrence.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

BuffOwner* Buff::getOwner() const { return _ownerLife.expired() ? nullptr : _owner; }

void Buff::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    _buffTmpl = &tmpl;
    _owner = &owner;
    _ownerLife = owner.GetLifeHandle();
    // Needs a shared_ptr already holding the buff; aliveRef likewise has to be set beforehand for
    // the buff to be entered there.
    const std::shared_ptr<Buff> self = shared_from_this();
    if (const auto ref = aliveRef.lock()) {
        ref->AddBuffRef(*this);
    }
    if (tmpl.valueEnhanceId > 0) {
        owner.AddBuffBeEnhanced(tmpl.valueEnhanceId, self);
    }
    if (tmpl.disappearType != BuffTmpl::BuffDisappearDef::Type_None) {
        owner.AddDisappearBuff(self);
    }
    if (tmpl.groupCountKey > 0) {
        owner.AddBuffGroupAmount(tmpl.groupCountKey);
    }
    Attach();
}

void Buff::CaculateBuffValue()
{
    lastValue = value;
    // Starting from the template each time keeps enhancements from piling up. e counts
    // thousandths: 200 with e = 150 becomes 200 * 1150 / 1000 = 230, and e below 1 leaves the
    // value alone.
    value = _buffTmpl->value;
    const BuffOwner* owner = getOwner();
    if (_buffTmpl->valueEnhanceId > 0 && owner != nullptr) {
        const int e = owner->GetBuffValueEnhance(_buffTmpl->valueEnhanceId);
        if (e >= 1) {
            value = (value * static_cast<float>(e + 1000)) / 1000.0f;
        }
    }
}

void Buff::Attach()
{
    if (_effects) {
        return;
    }
    // Engaged even when nothing gets shown, which makes a second Attach do nothing until Dettach
    // resets it.
    _effects.emplace();
    const BuffOwner* owner = getOwner();
    Engine::GameObject* parent = owner != nullptr ? owner->gameObject.get() : nullptr;
    // Effects hang on the unit's object; an owner without one (between stages) shows nothing.
    if (parent == nullptr || !_buffTmpl->effects) {
        return;
    }
    const GameGlobalParam& global = *GameGlobalParam::getInstance();
    for (const BuffTmpl::BuffEffect& eft : *_buffTmpl->effects) {
        if (!global.IsBuffEffectStyleMatch(eft.createStyle)) {
            continue;
        }
        Engine::GameObject* obj = BuffEffectPool::FetchOn(eft, parent);
        if (obj == nullptr) {
            continue;
        }
        if (auto* shower = obj->GetComponent<Game::BuffEffectShower>()) {
            shower->Show(*this);
        }
        // Only effects without a play time stay in _effects for Dettach; timed ones are handed to
        // the turn component or to ReturnAfter here.
        if (eft.playDuration > 0.0f && eft.turnPlayId > 0) {
            parent->GetOrAddComponent<Game::PlayerBuffEffectTurn>()->AddBuffEffect(obj, eft.playDuration);
        } else if (eft.playDuration > 0.0f) {
            BuffEffectPool::ReturnAfter(obj, eft.playDuration);
        } else {
            _effects->emplace_back(obj);
        }
    }
}

void Buff::Dettach()
{
    if (!_effects) {
        return;
    }
    for (const auto& eft : *_effects) {
        BuffEffectPool::Return(eft);
    }
    _effects.reset();
}

void Buff::UnInitialize()
{
    if (_ended || _buffTmpl == nullptr) {
        return;
    }
    // Set first, so a call coming back in during the teardown stops at the check above.
    _ended = true;
    OnUnInitialize();
}

void Buff::OnUnInitialize()
{
    Dettach();
    BuffOwner* owner = getOwner();
    const BuffTmpl& tmpl = *_buffTmpl;
    if (owner != nullptr && tmpl.disappearType != BuffTmpl::BuffDisappearDef::Type_None) {
        owner->RemoveDisappearBuff(*this);
    }
    if (owner != nullptr && tmpl.valueEnhanceId > 0) {
        owner->RemoveBuffBeEnhanced(tmpl.valueEnhanceId, *this);
    }
    if (const auto ref = aliveRef.lock()) {
        ref->RemoveBuffRef(*this);
    }
    if (owner != nullptr && tmpl.groupCountKey > 0) {
        owner->RemoveBuffGroupAmount(tmpl.groupCountKey);
    }
}

void Buff::OnTrigger(BuffOwner*) {}

} // namespace Skill
