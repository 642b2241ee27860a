/*
 * Turns a trap's contact with a hero or an enemy into damage, unless the target cannot be hit now
 * or still cools down from an earlier hit with the same key. Both paths check the target first,
 * then ask _isCooling, then deal the damage, so a hit refused by the first check starts no
 * cool-down. Hero template ids and enemy ids are kept in separate tables, since the two may share
 * numbers.
 */
#include "battle/trap/TrapMgr.h"

#include "enemy/attack/EnemyAttack.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(TrapMgr)

void TrapMgr::Awake()
{
    constexpr size_t kRoom = 32;
    _playerTrapCoolDownTimes.reserve(kRoom);
    _enemyTrapCoolDownTimes.reserve(kRoom);
}

// Asking has a side effect: a false answer has already started the cool-down, so call it once per
// hit and deal the damage after it. Entries are reused, not removed, so the table grows only with
// new pairs of target and key.
bool TrapMgr::_isCooling(CoolDowns& table, int target, const TrapInfo& key)
{
    const int now = GameLogicGlobal::getInstance()->timeCount;
    const int until = Utility::SaturatingAdd(now, key.damageCoolDownTime);
    for (CoolDown& entry : table) {
        if (entry.target == target && entry.key == key.damageCoolDownKey) {
            // A refused hit does not extend the wait. With a cool-down of 500, a hit at 1000 sets
            // 1500: one at 1499 is refused, one at 1500 lands and sets 2000.
            if (now < entry.until) {
                return true;
            }
            entry.until = until;
            return false;
        }
    }
    table.push_back({target, key.damageCoolDownKey, until});
    return false;
}

void TrapMgr::OnPlayerTrapDamage(Engine::GameObject* hero, const TrapInfo& key, int exDamage, int exDamageStyle)
{
    if (!PlayerController::IsPlayerCanAttack(hero)) {
        return;
    }
    const PlayerCtrl* ctrl = hero->GetComponent<PlayerCtrl>();
    if (ctrl == nullptr || ctrl->logic.info == nullptr) {
        return; // pets are never hurt by traps
    }
    // A key of 0 or less means no cool-down, so every contact counts.
    if (key.damageCoolDownKey > 0 && _isCooling(_playerTrapCoolDownTimes, ctrl->logic.info->tmplId, key)) {
        return;
    }
    const int damage = Utility::SaturatingAdd(GameGlobalParam::getInstance()->CaculateTrapDamage(key.damage), exDamage);
    if (exDamageStyle == 4) {
        PlayerController::OnPlayerDamageBoss(hero, static_cast<float>(damage), 0, 0);
    } else {
        PlayerController::OnPlayerDamageTrap(hero, static_cast<float>(damage), 0, 0);
    }
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "TrapMgr hero " << ctrl->logic.info->tmplId << " hit for " << damage;
        line.Log();
    }
}

void TrapMgr::OnEnemyTrapDamage(Engine::GameObject* enemy, const TrapInfo& key)
{
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr || !registry->IsEnemyCanAttack(enemy)) {
        return;
    }
    // Rounded down after the ratio: a computed damage of 25 at ratio 0.5 gives 12, not 12.5.
    const float damage = std::floor(
        key.enemyDamageRatio * static_cast<float>(GameGlobalParam::getInstance()->CaculateTrapDamage(key.damage)));
    if (const EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true)) {
        if (key.damageCoolDownKey > 0 && _isCooling(_enemyTrapCoolDownTimes, brain->info.enemyId, key)) {
            return;
        }
        EnemyController::OnEnemyDamage(enemy, damage, 0, 0, nullptr);
    }
    if (const EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>(true)) {
        if (key.damageCoolDownKey > 0 && _isCooling(_enemyTrapCoolDownTimes, boss->info.enemyId, key)) {
            return;
        }
        EnemyController::OnEnemyDamage(enemy, damage, 0, 0, nullptr);
    }
}

} // namespace Game
