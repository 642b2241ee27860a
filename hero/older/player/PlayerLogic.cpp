/*
 * Setup runs from Start or Initialize, whichever comes first, and finds the animator, the gun
 * asset and the movement, which is given this component's buff owner. Each added skill is turned
 * into buffs in that owner, recorded under the skill's instance id so that removal takes back just
 * those. Death goes to the animator and the sink, and destruction stops the timer and empties the
 * owner.
 */
#include "hero/older/player/PlayerLogic.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/run/GameScriptable.h"
#include "hero/gun/IGunBase.h"
#include "hero/move/PlayerRun.h"
#include "skill/skill/Skill.h"

#include <algorithm>

namespace Player {

QV_REGISTER_TYPE(PlayerLogic)
// Content starts an older hero: nothing in the squad's own flow does.
QV_REGISTER_METHODS(PlayerLogic, Initialize)

void PlayerLogic::Awake()
{
    // The flag is a content field too, so a value set there is cleared.
    isInitialized = false;
    buffOwner->gameObject = gameObject();
}

void PlayerLogic::Start() { _setUp(); }

void PlayerLogic::Initialize()
{
    isInitialized = true;
    _setUp();
}

void PlayerLogic::_setUp()
{
    // A found animator marks the setup as done, so Start after Initialize does not initialise the
    // gun asset again.
    if (_animator) {
        return;
    }
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>();
    // An asset of another type gives null here and is simply not used.
    _gunLogicObject = dynamic_cast<GameScriptable*>(gunLogic.get());
    if (_gunLogicObject != nullptr) {
        _gunLogicObject->Initialize(gameObject());
    }
    _playerRun = gameObject()->GetComponent<PlayerRun>();
    if (PlayerRun* run = _playerRun.get()) {
        // PlayerRun keeps a bare pointer; the owner's lifetime is held by this component.
        run->buffOwner = buffOwner.get();
    }
}

void PlayerLogic::AddSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    // The same instance twice would leave buffs that no removal reaches.
    if (skill == nullptr || std::find(info.skills.begin(), info.skills.end(), skill) != info.skills.end()) {
        return;
    }
    info.skills.push_back(skill);
    std::vector<Skill::BuffOwner::BuffPtr>& made = _skillBuffs[skill->GetInstanceID()];
    for (const Skill::BuffTmplData& data : skill->buffs()) {
        // Only buffs really created are recorded, so a skill may have an empty list.
        if (Skill::BuffOwner::BuffPtr bf = buffOwner->CreateBuff(data)) {
            made.push_back(std::move(bf));
        }
    }
}

void PlayerLogic::RemoveSkill(const std::shared_ptr<Skill::Skill>& skill)
{
    if (skill == nullptr) {
        return;
    }
    std::erase(info.skills, skill);
    const auto it = _skillBuffs.find(skill->GetInstanceID());
    if (it == _skillBuffs.end()) {
        return;
    }
    // The record is taken out before the buffs are removed, so skillBuffCount already reads 0 and
    // a nested removal of the same skill would find nothing left to do.
    const std::vector<Skill::BuffOwner::BuffPtr> made = std::move(it->second);
    _skillBuffs.erase(it);
    for (const Skill::BuffOwner::BuffPtr& bf : made) {
        buffOwner->RemoveBuff(*bf);
        bf->UnInitialize();
    }
}

size_t PlayerLogic::skillBuffCount(int skillInstanceId) const
{
    const auto it = _skillBuffs.find(skillInstanceId);
    return it != _skillBuffs.end() ? it->second.size() : 0;
}

void PlayerLogic::StartShoot()
{
    // The asset must be a gun as well as a GameScriptable; a null asset stays null through the
    // cast.
    _gunInstance = dynamic_cast<Gun::IGunBase*>(_gunLogicObject);
    if (_gunInstance == nullptr || _shootTimer != nullptr) {
        return;
    }
    // A gun asset would shoot on this timer; none exists, so it is never reached.
    _shootTimer = GameTimer::getInstance()->AddConstTimer(0.0f, shootInterval, [] {});
}

void PlayerLogic::StopShoot()
{
    if (_shootTimer != nullptr) {
        GameTimer::getInstance()->RemoveTimer(_shootTimer);
        // isShooting reads this pointer, and clearing it makes a second StopShoot do nothing,
        // which OnDestroy relies on.
        _shootTimer = nullptr;
    }
}

void PlayerLogic::AsyncShoot(float, const Game::GameTransform*, int, int) {}

void PlayerLogic::PlayShootEffects(const Game::GameTransform* target)
{
    ShootEffect::PlayAll(transform(), shootAudio.get(), shootEffects, target);
}

void PlayerLogic::OnHurt()
{
    if (Engine::AudioSource* audio = hurtAudio.get()) {
        audio->Play();
    }
}

void PlayerLogic::OnPlayerDead()
{
    if (Engine::Animator* anim = _animator.get()) {
        anim->SetBool("IsDead", true);
    }
}

void PlayerLogic::OnDeadTime() { _sink.OnDeadTime(gameObject()); }

void PlayerLogic::FixedUpdate() { _sink.Step(transform(), Engine::Time::fixedDeltaTime()); }

void PlayerLogic::OnDestroy()
{
    // The timer is held by the global GameTimer and would outlive this component.
    StopShoot();
    buffOwner->Clear();
}

} // namespace Player
