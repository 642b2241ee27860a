#pragma once
// Turns an enemy's state flags into the name of the clip to play, at most every half second
// unless a flag changed through its property, and plays it on the instanced crowd clips among
// the children.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/anim/Animator.h"

#include <string>

class EnemyAnimator : public Engine::Component {
    QV_COMPONENT(EnemyAnimator, Engine::Component, "EnemyAnimator")
    QV_FIELDS(hasDeadStyle)

public:
    float runSpeed = 0.0f;
    bool isAppear = true;
    bool isDead = false;
    // 1 normal death, 2 knocked-down death.
    int deadStyle = 1;
    // The template has the second death clip.
    bool hasDeadStyle = true;
    Engine::Event<> onStateChange;

    bool isAttack() const { return _isAttack; }
    void isAttack(bool value) { _isAttack = value; _checkTimeTick = 0.0f; }
    bool isAttackWait() const { return _isAttackWait; }
    void isAttackWait(bool value) { _isAttackWait = value; _checkTimeTick = 0.0f; }
    int attackStyle() const { return _attackStyle; }
    void attackStyle(int value) { _attackStyle = value; _checkTimeTick = 0.0f; }
    bool isAttackPrepare() const { return _isAttackPrepare; }
    void isAttackPrepare(bool value) { _isAttackPrepare = value; _checkTimeTick = 0.0f; }
    bool isHurt() const { return _isHurt; }
    void isHurt(bool value) { _isHurt = value; _checkTimeTick = 0.0f; }
    const std::string& customAnima() const { return _customAnima; }
    void customAnima(const std::string& value) { _customAnima = value; _checkTimeTick = 0.0f; }
    const std::string& currentAnimation() const { return _currentAnimation; }
    bool hasFight01() const { return _hasFight01; }
    // Makes the next frame choose the clip again.
    void ResetCheckTime() { _checkTimeTick = 0.0f; }

    void InvokeStateChange();

    void Awake() override;
    void Update() override;

protected:
    // Plays currentAnimation.
    virtual void OnAnimationChange();
    std::string _chooseAnimation() const;

    Engine::Ref<Engine::Animator> _animator;

private:
    void _initAnima();

    bool _isAttack = false;
    bool _isAttackWait = false;
    int _attackStyle = 1;
    bool _isAttackPrepare = false;
    bool _isHurt = false;
    std::string _customAnima;
    float _checkTimeTick = 0.0f;
    std::string _currentAnimation;
    bool _isAnimaInited = false;
    bool _hasAppear = true;
    bool _hasWalk = true;
    bool _hasRun = true;
    bool _hasFight01 = true;
    float _delayAutoAppear = -1.0f;
};
