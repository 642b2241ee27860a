/*
 * Runs the burrowing as a chain of clip events and a timer, guarded by _onAttacking.
 * OnAttackWarnEnd starts the burrowing clip and switches the root's layer; OnGroundIn sets the
 * timer, moves the boss and scales it to zero. FixedUpdate restores the scale and starts the
 * resurfacing clip when logic time reaches _groundOutTime. OnGroundOut then restores the layer and
 * asks the brain to end the skill.
 */
#include "enemy/boss/EnemyBossSkillUnderGround.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyPointGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"

#include <bit>
#include <string>

QV_REGISTER_TYPE(EnemyBossSkillUnderGround)
QV_REGISTER_METHODS(EnemyBossSkillUnderGround, OnGroundIn, OnGroundOut)

void EnemyBossSkillUnderGround::Awake()
{
    EnemyBossSkillWarnBase::Awake();
    _mapConfig = Engine::Ref<Game::MapConfig>(Game::MapConfig::getInstance());
    _configPoints = EnemyPointGroup::Find(pointGroupKey, isRoomGroupKey);
    if (!_configPoints.has_value() || _configPoints->points.empty()) {
        // Resurfaces where it went down.
        Engine::Debug::LogError("EnemyBossSkillUnderGround has no map points for group " +
                                std::to_string(EnemyPointGroup::Key(pointGroupKey, isRoomGroupKey)));
    }
    // The highest set bit gives the layer: a mask of 256 has a bit width of 9, hence layer 8.
    // Masks below 2, negative ones included, give layer 0.
    const auto mask = static_cast<unsigned int>(underGroundLayerMask);
    _underGroundLayer = underGroundLayerMask < 2 ? 0 : std::bit_width(mask) - 1;
}

void EnemyBossSkillUnderGround::OnAttackWarnEnd()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    // A repeat while burrowed is ignored; otherwise _oriLayer would be overwritten with the
    // underground layer and the old one lost.
    if (_onAttacking || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    _onAttacking = true;
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(animaGroundIn);
    }
    groundInEffects.Play();
    Engine::GameObject* root = brain->rootObj();
    _oriLayer = root->layer();
    root->SetLayer(_underGroundLayer);
}

void EnemyBossSkillUnderGround::OnGroundIn()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onAttacking || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    Game::GameLogicGlobal* run = Game::GameLogicGlobal::getInstance();
    // 0 means none pending, so a resurfacing due at logic time 0 is kept at 1.
    _groundOutTime = std::max(1, Utility::SaturatingAdd(run->timeCount, underGroundTime));
    Engine::Transform* root = brain->rootObj()->transform();
    if (_configPoints.has_value() && !_configPoints->points.empty() && _mapConfig) {
        const int last = static_cast<int>(_configPoints->points.size()) - 1;
        const int i = run->rand->Range(0, last);
        // The stored points are relative to the map, so its position is added.
        root->SetPosition(_configPoints->points[static_cast<size_t>(i)] + _mapConfig->transform()->position());
    }
    _oriScale = root->localScale();
    root->SetLocalScale(Engine::Vector3(0.0f));
}

void EnemyBossSkillUnderGround::FixedUpdate()
{
    _warnStep();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onAttacking || _groundOutTime <= 0 || brain == nullptr || brain->rootObj() == nullptr ||
        Game::GameLogicGlobal::getInstance()->timeCount < _groundOutTime) {
        return;
    }
    // Back to none pending, so the resurfacing starts once and not again on every later step.
    _groundOutTime = 0;
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(animaGroundOut);
    }
    groundOutEffects.Play();
    brain->rootObj()->transform()->SetLocalScale(_oriScale);
}

void EnemyBossSkillUnderGround::OnGroundOut()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onAttacking) {
        return;
    }
    _onAttacking = false;
    if (brain != nullptr && brain->rootObj() != nullptr) {
        brain->rootObj()->SetLayer(_oriLayer);
        brain->OnAttackEnd(false);
    }
}

bool EnemyBossSkillUnderGround::OnAttackEnd(bool force)
{
    // _onAttacking and _groundOutTime are left alone, so a boss whose skill ends while it is
    // underground still resurfaces when its time comes.
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    return true;
}
