/*
 * Splits the attack in two: TryAttack pays for it, counts it and starts the animation, and
 * OnAttackEvent later creates the pet when the animation asks. _isOnSpawn links the halves: set at
 * the start, it opens the event handler and keeps IsAttackOver false until "AttackEnd". Init must
 * run first, as it binds the condition and passes the hero to the spawn component.
 */
#include "hero/attack/LogicPlayerAttackPet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "hero/attack/TriggerConditionBinding.h"
#include "hero/body/LogicPlayer.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackPet::PetSpawn)
QV_REGISTER_TYPE(LogicPlayerAttackPet)

void LogicPlayerAttackPet::Init()
{
    if (PetSpawn* placer = spawn.get()) {
        placer->self = self;
    }
    _isOnSpawn = false;
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    _condition = BindTriggerCondition(conditions.get(), *this);
    _conditionRef = _condition != nullptr ? conditions : Engine::Ref<Engine::Component>();
    if (_condition == nullptr) {
        const int tmplId = self != nullptr && self->info != nullptr ? self->info->tmplId : 0;
        Engine::Debug::LogError("find player " + std::to_string(tmplId) + " LogicPlayerAttackPet conditions wrong");
    }
}

void LogicPlayerAttackPet::_setSkillId(int id)
{
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetInteger("SkillId", id);
    }
}

bool LogicPlayerAttackPet::TryAttack(int attackWaitTime, Engine::Transform*& target)
{
    target = nullptr;
    // The interval is tested first, so an attack that is still waiting costs no MP.
    if (!CheckInterval(attackWaitTime) || !TrySpendMp()) {
        return false;
    }
    UpdateChangedAttackSpeed(EffectiveInterval());
    _isOnSpawn = true;
    _setSkillId(spawnSkillId);
    onAttack.Invoke();
    OnAttacked(false);
    return true;
}

void LogicPlayerAttackPet::OnAttackEvent(std::string_view evtName)
{
    if (!_isOnSpawn) {
        return;
    }
    if (evtName == "AttackEnd") {
        _isOnSpawn = false;
        _setSkillId(0);
        return;
    }
    if (evtName != "DoAttack") {
        return;
    }
    // Without a condition it is never met: the attack counts, but no pet comes.
    Engine::Object* param = nullptr;
    if (!_conditionRef || !_condition->IsCanTrigger(param)) {
        return;
    }
    const Engine::GameObject* tmpl = petPrefab.get();
    const Engine::Transform* at = spawnTransform.get();
    PetSpawn* placer = spawn.get();
    // A lacking prefab, spawn point or spawn component ends the step before anything is
    // instantiated, so no pet is left without a placer.
    if (tmpl == nullptr || at == nullptr || placer == nullptr) {
        return;
    }
    placer->DoSpawn(Engine::Instantiate(tmpl, at->position(), at->rotation()), param);
}

} // namespace Game
