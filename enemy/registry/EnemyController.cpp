#include "enemy/registry/EnemyController.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/squad/PlayerController.h"
#include "engine/Runtime.h"
#include "framework/container/Int32.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/owner/BuffOwner.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyController)

void EnemyController::Awake()
{
    enemyAmountTotal = 0;
    enemyAmountLeft = 0;
    _enemyAmountPreActive = 0;
    for (const EnemyAmountLimitInfo& entry : amountLimits) {
        if (entry.enemyAmountLimitKey == 0) {
            Engine::Debug::LogError("enemy amount limit key must bigger than zero");
            continue;
        }
        EnemyAmountLimitInfo& kept = _amountLimitMap[entry.enemyAmountLimitKey];
        kept = entry;
        kept.realLeftEnemyAmount = entry.enemyAmountLimit;
        enemyAmountTotal = Utility::SaturatingAdd(enemyAmountTotal, entry.enemyAmountLimit);
        enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, entry.enemyAmountLimit);
    }
    for (const auto& child : gameObject()->children()) {
        if (EnemySpawn* spawn = child->GetComponent<EnemySpawn>()) {
            AddExtraEnemySpawn(spawn);
        }
    }
}

int EnemyController::enemyAmountActive() const
{
    int alive = 0;
    for (const Engine::Ref<Engine::GameObject>& enemy : _enemies) {
        if (enemy) {
            ++alive;
        }
    }
    return Utility::SaturatingAdd(alive, _enemyAmountPreActive);
}

void EnemyController::AddExtraEnemySpawn(EnemySpawn* spawn)
{
    if (spawn == nullptr) {
        return;
    }
    spawn->OnInit(this);
    _spawns.emplace_back(spawn);
    // A spawner under a budget is counted through the budget.
    if (spawn->enemyAmountLimitKey == 0) {
        enemyAmountTotal = Utility::SaturatingAdd(enemyAmountTotal, spawn->enemyAmount);
        enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, spawn->enemyAmount);
    }
}

void EnemyController::OnEnemyAppear(Engine::GameObject* enemy, int bossHpTmplId)
{
    (void)bossHpTmplId; // boss health groups come with the bosses
    if (enemy == nullptr) {
        return;
    }
    bool registered = false;
    if (EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true); brain != nullptr && !_isRegistered(brain)) {
        brain->info.enemy = Engine::Ref<Engine::GameObject>(enemy);
        _enemyIdSequence = Utility::SaturatingAdd(_enemyIdSequence, 1);
        brain->info.enemyId = _enemyIdSequence;
        _enemyInfoMap[brain->info.enemyId] = Engine::Ref<EnemyAttack>(brain);
        registered = true;
    }
    if (EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>(true);
        boss != nullptr && !_isRegistered(boss)) {
        boss->info.enemy = Engine::Ref<Engine::GameObject>(enemy);
        _enemyIdSequence = Utility::SaturatingAdd(_enemyIdSequence, 1);
        boss->info.enemyId = _enemyIdSequence;
        _bossInfoMap[boss->info.enemyId] = Engine::Ref<EnemyAttackSkill>(boss);
        registered = true;
    }
    if (registered) {
        RegisterEnemy(enemy);
    }
}

bool EnemyController::_isRegistered(const EnemyAttack* brain) const
{
    if (brain == nullptr || brain->info.enemyId <= 0) {
        return false;
    }
    const auto found = _enemyInfoMap.find(brain->info.enemyId);
    return found != _enemyInfoMap.end() && found->second.get() == brain;
}

bool EnemyController::_isRegistered(const EnemyAttackSkill* brain) const
{
    if (brain == nullptr || brain->info.enemyId <= 0) {
        return false;
    }
    const auto found = _bossInfoMap.find(brain->info.enemyId);
    return found != _bossInfoMap.end() && found->second.get() == brain;
}

namespace {

// The buff side of a hit: the enemy's damage reduction, then the global extra damage (per mille)
// against enemies carrying a given buff group.
float ScaleDamage(Skill::BuffOwner* owner, float damage)
{
    if (owner == nullptr) {
        return damage;
    }
    damage = damage * owner->GetBuffValue(Skill::BuffTypeDef::Type_DamageReduce, 1.0f);
    const int extra = Skill::BuffGlobalEffectMgr::getInstance()->CaculateEffect(
        Skill::BuffGlobalEffectMgr::EffectType::Tp_BuffGroupExistEnemyDamage, *owner);
    if (extra != 0) {
        damage = damage + damage * static_cast<float>(extra) / 1000.0f;
    }
    return damage;
}

} // namespace

void EnemyController::OnEnemyDamage(
    Engine::GameObject* enemy, float damage, int accuracy, int style, Engine::GameObject* killer)
{
    (void)accuracy;
    if (enemy == nullptr) {
        return;
    }
    if (EnemyController* registry = getInstance()) {
        registry->_onEnemyDamage(enemy, damage, style, killer);
    }
}

void EnemyController::_onEnemyDamage(Engine::GameObject* enemy, float damage, int style, Engine::GameObject* killer)
{
    // Keep the object alive in our hands: a death below may destroy it.
    const Engine::Ref<Engine::GameObject> target(enemy);
    EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true);
    if (brain != nullptr) {
        if (!_isRegistered(brain)) {
            return;
        }
        damage = ScaleDamage(brain->buffOwner.get(), damage);
        EnemyInfo& info = brain->info;
        // A negative damage never heals.
        info.health -= std::max(0.0f, damage);
        brain->OnEnemyHurt();
        if (brain->buffOwner != nullptr) {
            brain->buffOwner->OnDisappearBuff(Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage);
        }
        if ((style & 1) != 0) {
            brain->OnEnemyBeCritical(static_cast<int>(damage));
        }
        if (info.health <= 0.0f) {
            _enemyInfoMap.erase(info.enemyId);
            UnregisterEnemy(info.enemy.get() != nullptr ? info.enemy.get() : enemy);
            if (brain->buffOwner != nullptr) {
                brain->buffOwner->Clear();
            }
            enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, -1);
            brain->OnEnemyDead(killer, damage);
        }
    }
    if (!target) {
        return;
    }
    EnemyAttackSkill* boss = target->GetComponentInChildren<EnemyAttackSkill>(true);
    if (!_isRegistered(boss)) {
        return;
    }
    damage = ScaleDamage(boss->buffOwner.get(), damage);
    EnemyInfo& info = boss->info;
    info.health -= std::max(0.0f, damage);
    if (info.health <= 0.0f) {
        _bossInfoMap.erase(info.enemyId);
        UnregisterEnemy(info.enemy.get() != nullptr ? info.enemy.get() : enemy);
        if (boss->buffOwner != nullptr) {
            boss->buffOwner->Clear();
        }
        enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, -1);
        // The boss's own death comes with the bosses; until then its object goes at once.
        Engine::Destroy(info.enemy.get() != nullptr ? info.enemy.get() : enemy);
    }
}

bool EnemyController::IsEnemyCanAttack(const Engine::GameObject* object)
{
    if (!Engine::IsAlive(object)) {
        return false;
    }
    const PlayerController* squad = PlayerController::getInstance();
    const int layer = object->layer();
    if (squad == nullptr || layer < 0 || layer >= 32 || (squad->enemyLayer & (1 << layer)) == 0) {
        return false;
    }
    const EnemyController* registry = getInstance();
    if (registry == nullptr) {
        return false;
    }
    if (const EnemyAttack* brain = object->GetComponentInChildren<EnemyAttack>(true)) {
        return registry->_isRegistered(brain);
    }
    return registry->_isRegistered(object->GetComponentInChildren<EnemyAttackSkill>(true));
}

void EnemyController::OnEnemyHitEffect(Engine::GameObject* enemy, Engine::GameObject* eftPrefab, const Engine::Vector3& hitPos)
{
    if (!Engine::IsAlive(enemy) || eftPrefab == nullptr || enemy->GetComponentInChildren<EnemyAttack>(true) == nullptr) {
        return;
    }
    Engine::GameObject* effect = Utility::GameObjectPool::Fetch(eftPrefab, enemy);
    if (effect == nullptr) {
        return; // this enemy shows one already
    }
    effect->transform()->SetPosition(hitPos);
    const Engine::ParticleSystem* particles = effect->GetComponentInChildren<Engine::ParticleSystem>();
    const float duration = particles != nullptr ? particles->duration : 1.0f;
    Utility::GameUnscaledCallback::DelayCallback(
        effect, duration, [effect](bool destroyed) { Utility::GameObjectPool::Return(effect, destroyed); });
}

void EnemyController::OnEnemyDisappear(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true);
    if (!_isRegistered(brain)) {
        return;
    }
    _enemyInfoMap.erase(brain->info.enemyId);
    UnregisterEnemy(brain->info.enemy.get() != nullptr ? brain->info.enemy.get() : enemy);
    enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, -1);
}

bool EnemyController::IsEnemyDead(const Engine::GameObject* object) const
{
    if (object == nullptr) {
        return true;
    }
    return !_isRegistered(object->GetComponentInChildren<EnemyAttack>(true));
}

bool EnemyController::IsEnemyLimited(int limitKey) const
{
    if (limitKey == 0) {
        return false;
    }
    const auto found = _amountLimitMap.find(limitKey);
    return found == _amountLimitMap.end() || found->second.realLeftEnemyAmount <= 0;
}

void EnemyController::ConsumeEnemyLimit(int limitKey)
{
    if (limitKey == 0) {
        return;
    }
    const auto found = _amountLimitMap.find(limitKey);
    if (found != _amountLimitMap.end()) {
        found->second.realLeftEnemyAmount = Utility::SaturatingAdd(found->second.realLeftEnemyAmount, -1);
    }
}

void EnemyController::AddEnemyAmountPreActive(int amount)
{
    _enemyAmountPreActive = std::max(0, Utility::SaturatingAdd(_enemyAmountPreActive, amount));
}

void EnemyController::RegisterEnemy(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    if (_enemyAmountPreActive > 0) {
        --_enemyAmountPreActive;
    }
    _enemies.emplace_back(enemy);
}

void EnemyController::UnregisterEnemy(Engine::GameObject* enemy)
{
    std::erase_if(_enemies, [enemy](const Engine::Ref<Engine::GameObject>& entry) {
        return entry.get() == nullptr || entry.get() == enemy;
    });
}
