#pragma once
// The hero's usual attack: searches a target with its bullet gun from the muzzle and fires when
// the interval allows, at once or on the "DoAttack" animation event; chains several shots in one
// attack, repeats each shot under the double-shot buff on the logic clock, and plays shoot
// effects. Its target search also serves as a trigger condition.
#include "engine/Event.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/runtime/GameTransform.h"
#include "framework/timer/LogicDueQueue.h"
#include "hero/attack/ITriggerCondition.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/attack/PlayerAttackDamage.h"
#include "hero/body/PlayerEvent.h"
#include "hero/gun/BulletGun.h"

#include <optional>
#include <vector>

namespace Game {

class LogicPlayerAttackBullet : public LogicPlayerAttack::AttackAction, public ITriggerCondition {
    QV_COMPONENT(LogicPlayerAttackBullet, LogicPlayerAttack::AttackAction, "Game.LogicPlayerAttackBullet")

public:
    using PlayerAttackDamage = LogicPlayerAttack::AttackAction::PlayerAttackDamage;

    class ShootEffect {
        QV_TYPE_NAME("Game.LogicPlayerAttackBullet.ShootEffect")

    public:
        enum class EffectPosition : int { Pos_LocalSpace = 0, Pos_WorldSpace = 1 };

        Engine::Ref<Engine::GameObject> prefab;
        Engine::Ref<Engine::Transform> playTransform;
        float playDuration = 1.0f;
        EffectPosition posSpace = EffectPosition::Pos_LocalSpace;
        QV_JSON(ShootEffect, prefab, playTransform, playDuration, posSpace)

        // A new instance (not pooled) at its transform, destroyed after playDuration.
        void Play() const;
        // The shot's sound and effects, with the acting object turned to the target.
        static void PlayAll(Engine::Transform* actor, Engine::AudioSource* audio, const std::vector<ShootEffect>& effects,
            const Game::GameTransform* target);
    };

    class BulletKeepAttack {
        QV_TYPE_NAME("Game.LogicPlayerAttackBullet.BulletKeepAttack")

    public:
        // Added to the muzzle's world position for this shot, not rotated.
        Engine::Vector3 muzzleDelta{0.0f};
        bool isRecaculateTarget = false;
        QV_JSON(BulletKeepAttack, muzzleDelta, isRecaculateTarget)
    };

    Engine::Ref<Engine::Transform> muzzle;
    std::vector<ShootEffect> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    int skillRatio = 0;
    int actionSkillId = 0;
    bool isUseAnimaEvent = false;
    std::optional<std::vector<BulletKeepAttack>> keepAttackInfo;
    Gun::BulletGun gun;
    PlayerEvent::EventType attackTriggerEvent = PlayerEvent::EventType::EvtTp_None;
    QV_FIELDS(muzzle, shootEffects, shootAudio, skillRatio, actionSkillId, isUseAnimaEvent, keepAttackInfo, gun,
        attackTriggerEvent)

    // Raised at every attack start.
    Engine::Event<> onAttack;

    void Init() override;
    void OnDestroy() override;
    bool TryAttack(int attackWaitTime, Engine::Transform*& target) override;
    bool IsAttackOver() override;
    void OnAttackEvent(std::string_view evtName) override;
    bool IsCanTrigger(Engine::Object*& param) override;

    const Game::GameTransform* getShootTarget() const { return _shootTarget ? &*_shootTarget : nullptr; }
    void PlayShootEffects(const Game::GameTransform* target);

    // The shoot check of every hero gun.
    static Gun::ShootCheckTarget EnemyCheck();

protected:
    virtual void _doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* shootTarget);
    virtual Engine::Transform* _getMuzzle();
    virtual void _doAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage);
    virtual void _doAttack();

    PlayerBuffs* _buffs() const;
    // A search from the base muzzle into `found`.
    bool _search(std::optional<Game::GameTransform>& found);
    // The shots after the first under the double-shot buff, each at its own logic time.
    void _scheduleRepeats(int shots, int gap, const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage,
        const std::optional<Game::GameTransform>& target);

    std::optional<Game::GameTransform> _shootTarget;
    Engine::Ref<Engine::Animator> _animator;
    int _keepAttackCount = 0;
    std::optional<Game::GameTransform> _keepShootTarget;

private:
    // A later shot of the same attack: from where the muzzle is then, at the target of the first.
    struct RepeatShot {
        Engine::Ref<Engine::Transform> muzzle;
        Engine::Vector3 muzzleDelta{0.0f};
        PlayerAttackDamage atkDamage;
        std::optional<Game::GameTransform> target;
    };
    void _setTriggerLimits(int limit) const;
    void _fireRepeat(RepeatShot& shot);

    Utility::LogicDueQueue<RepeatShot> _repeats{[this](RepeatShot& shot) { _fireRepeat(shot); }};
};

} // namespace Game
