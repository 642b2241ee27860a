/*
 * Update counts down a timer and, when it expires, has _chooseAnimation rank the current flags;
 * OnAnimationChange runs when the resulting name differs from the last one. Property setters zero
 * the timer, so their change shows on the next Update, while plain fields such as runSpeed and
 * isDead wait for the next check unless ResetCheckTime is called.
 */
#include "enemy/anim/EnemyAnimator.h"

#include "enemy/move/EnemyRun.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimationInstancing.h"

QV_REGISTER_TYPE(EnemyAnimator)
QV_REGISTER_METHODS(EnemyAnimator, InvokeStateChange)

void EnemyAnimator::Awake()
{
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void EnemyAnimator::InvokeStateChange()
{
    if (onStateChange.HasSubscribers()) {
        onStateChange.Invoke();
    }
}

// Runs once, at the first check. Without a clip set the flags keep their default of true.
void EnemyAnimator::_initAnima()
{
    _isAnimaInited = true;
    Engine::AnimationInstancing* clips = gameObject()->GetComponentInChildren<Engine::AnimationInstancing>();
    if (clips != nullptr) {
        _hasAppear = clips->HasClip("appear01");
        _hasWalk = clips->HasClip("walk01");
        _hasRun = clips->HasClip("run01");
        _hasFight01 = clips->HasClip("fight01");
    }
    if (!_hasAppear) {
        _delayAutoAppear = 1.0f;
    }
}

// The first match wins: custom clip, entrance, death, hurt, attack, then speed. A custom clip
// therefore hides even death until it is cleared. For movement, a runSpeed of 0.5 prefers "walk01"
// and 1.5 prefers "run01", each falling back to the other.
std::string EnemyAnimator::_chooseAnimation() const
{
    if (!_customAnima.empty()) {
        return _customAnima;
    }
    if (isAppear && _hasAppear) {
        return "appear01";
    }
    if (isDead) {
        return (deadStyle != 1 && hasDeadStyle) ? "dead02" : "dead01";
    }
    if (_isHurt) {
        return "hurt01";
    }
    if (_isAttack) {
        if (_isAttackWait || _isAttackPrepare) {
            return "idle01";
        }
        if (_attackStyle == 1) {
            return _hasFight01 ? "fight01" : "idle01";
        }
        return "fight0" + std::to_string(_attackStyle);
    }
    if (runSpeed > 1.0f && (_hasRun || _hasWalk)) {
        return _hasRun ? "run01" : "walk01";
    }
    if (runSpeed > 0.1f) {
        if (_hasWalk) {
            return "walk01";
        }
        return _hasRun ? "run01" : "idle01";
    }
    return "idle01";
}

void EnemyAnimator::Update()
{
    const float dt = Engine::Time::deltaTime();
    // Stands in for the missing entrance clip: OnAppear is called on each frame for about one
    // second.
    if (_delayAutoAppear > 0.0f) {
        _delayAutoAppear -= dt;
        if (EnemyRun* run = GetComponent<EnemyRun>()) {
            run->OnAppear();
        }
    }
    _checkTimeTick -= dt;
    if (_checkTimeTick > 0.0f) {
        return;
    }
    _checkTimeTick = 0.5f;
    if (!_isAnimaInited) {
        _initAnima();
    }
    std::string chosen = _chooseAnimation();
    if (chosen != _currentAnimation) {
        _currentAnimation = std::move(chosen);
        OnAnimationChange();
    }
}

void EnemyAnimator::OnAnimationChange()
{
    if (Engine::AnimationInstancing* clips = gameObject()->GetComponentInChildren<Engine::AnimationInstancing>()) {
        clips->Play(_currentAnimation);
    }
}
