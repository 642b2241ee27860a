#include "enemy/spawn/EnemyController.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"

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
    if (EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true)) {
        if (_isRegistered(brain)) {
            return;
        }
        brain->info.enemy = Engine::Ref<Engine::GameObject>(enemy);
        _enemyIdSequence = Utility::SaturatingAdd(_enemyIdSequence, 1);
        brain->info.enemyId = _enemyIdSequence;
        _enemyInfoMap[brain->info.enemyId] = Engine::Ref<EnemyAttack>(brain);
    }
    RegisterEnemy(enemy);
}

bool EnemyController::_isRegistered(const EnemyAttack* brain) const
{
    if (brain == nullptr || brain->info.enemyId <= 0) {
        return false;
    }
    const auto found = _enemyInfoMap.find(brain->info.enemyId);
    return found != _enemyInfoMap.end() && found->second.get() == brain;
}

void EnemyController::OnEnemyDamage(
    Engine::GameObject* enemy, float damage, int accuracy, int style, Engine::GameObject* killer)
{
    (void)accuracy;
    if (enemy == nullptr) {
        return;
    }
    EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true);
    if (!_isRegistered(brain)) {
        return;
    }
    EnemyInfo& info = brain->info;
    // A negative damage never heals.
    info.health -= std::max(0.0f, damage);
    brain->OnEnemyHurt();
    if ((style & 1) != 0) {
        brain->OnEnemyBeCritical(static_cast<int>(damage));
    }
    if (info.health > 0.0f) {
        return;
    }
    _enemyInfoMap.erase(info.enemyId);
    UnregisterEnemy(info.enemy.get() != nullptr ? info.enemy.get() : enemy);
    enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, -1);
    brain->OnEnemyDead(killer, damage);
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
