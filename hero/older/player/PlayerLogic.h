#pragma once
// The older hero logic, from before the hero body: a float health in its own record, a buff
// owner of its own that takes the squad's skills, and the hurt and death reactions. The squad
// code looks for it on every hero object and uses it when a template carries it.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/timer/global/GameTimer.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/older/OldDeadSink.h"
#include "hero/older/PlayerOldInfo.h"
#include "skill/owner/BuffOwner.h"

#include <map>
#include <memory>
#include <vector>

class GameScriptable;
class PlayerRun;

namespace Gun {
class IGunBase;
} // namespace Gun

namespace Player {

class PlayerLogic : public Engine::Component {
    QV_COMPONENT(PlayerLogic, Engine::Component, "Player.PlayerLogic")

public:
    using ShootEffect = Game::LogicPlayerAttackBullet::ShootEffect;

    Engine::Ref<Engine::Transform> muzzle;
    std::vector<ShootEffect> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    Engine::Ref<Engine::AudioSource> hurtAudio;
    float shootInterval = 1.0f;
    // A data asset; the shooting looks for a gun in it.
    Engine::Ref<Engine::Object> gunLogic;
    bool isInitialized = false;
    PlayerOldInfo info;
    QV_FIELDS(muzzle, shootEffects, shootAudio, hurtAudio, shootInterval, gunLogic, isInitialized, info)

    // Its own, created with the component.
    const std::shared_ptr<Skill::BuffOwner> buffOwner = std::make_shared<Skill::BuffOwner>();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Initialize();
    void AddSkill(const std::shared_ptr<Skill::Skill>& skill);
    void RemoveSkill(const std::shared_ptr<Skill::Skill>& skill);
    // No data asset holds a gun, so none of these starts a shooting timer.
    void StartShoot();
    void StopShoot();
    void AsyncShoot(float damage, const Game::GameTransform* shootTarget, int repeat, int repeatDelay);
    bool isShooting() const { return _shootTimer != nullptr; }
    void PlayShootEffects(const Game::GameTransform* target);

    void OnHurt();
    void OnPlayerDead();
    void OnDeadTime();
    float deadDownTime() const { return _sink.deadDownTime(); }
    // The buffs recorded for a skill instance, none when it holds none.
    size_t skillBuffCount(int skillInstanceId) const;

private:
    void _setUp();

    GameScriptable* _gunLogicObject = nullptr;
    Gun::IGunBase* _gunInstance = nullptr;
    GameTimer::TimerInfoPtr _shootTimer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PlayerRun> _playerRun;
    std::map<int, std::vector<Skill::BuffOwner::BuffPtr>> _skillBuffs;
    OldDeadSink _sink;
};

} // namespace Player
