// The squad's damage intake, healing and kill credit: PlayerController's members, kept apart
// from its movement and formation.
#include "hero/squad/PlayerController.h"

#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionManager.h"
#include "battle/ui/GlobalMp.h"
#include "battle/result/StagePlayerHurt.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/PetCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/move/PlayerRun.h"
#include "hero/older/PlayerLogic.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/roster/PlayerManager.h"
#include "progression/MgrChapter.h"
#include "progression/MgrHero.h"
#include "hero/squad/SquadLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using SquadLookup::CtrlOf;
using SquadLookup::InfoOf;

namespace {

using BT = Skill::BuffTmpl;

// Only codes 0 to 4 reach this from _onPlayerDamage, so the default branch stands for 4, the boss
// class. A new code needs its own case here and a wider range check there.
BT::BuffTypeDef ClassReduction(int isNear)
{
    switch (isNear) {
    case 0:
        return BT::Type_DamageReduceToLong;
    case 1:
        return BT::Type_DamageReduceToNear;
    case 2:
        return BT::Type_DamageReduceToTouch;
    case 3:
        return BT::Type_DamageReduceToTrap;
    default:
        return BT::Type_DamageReduceToBoss;
    }
}

// No enemy counts as accuracy 0, the neutral value. The bounds are tested before the cast because
// converting a float outside the int range is undefined in C++.
int EnemyAccuracy(const Skill::BuffOwner* enemy)
{
    if (enemy == nullptr) {
        return 0;
    }
    const float v = enemy->GetBuffValue(BT::Type_Accuracy, 0.0f);
    return v >= 2147483647.0f ? INT32_MAX : (v <= -2147483648.0f ? INT32_MIN : static_cast<int>(v));
}

// Goes through the singleton, so a hit that arrives while there is no squad is dropped.
void Damage(Engine::GameObject* player, float damage, int accuracy, int isNear)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->OnPlayerDamageClass(player, damage, accuracy, isNear);
    }
}

} // namespace

void PlayerController::OnPlayerDamageClass(Engine::GameObject* player, float damage, int accuracy, int isNear)
{
    _onPlayerDamage(player, damage, accuracy, isNear, false);
}

// Class -1 lies outside 0 to 4, so this hit gets the general reduction but no class reduction. The
// unnamed last parameter is ignored here and in the class variants below.
void PlayerController::OnPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, -1);
}
void PlayerController::OnPlayerDamageLong(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 0);
}
void PlayerController::OnPlayerDamageNear(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 1);
}
void PlayerController::OnPlayerDamageTouch(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 2);
}
void PlayerController::OnPlayerDamageTrap(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 3);
}
void PlayerController::OnPlayerDamageBoss(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 4);
}
void PlayerController::OnPlayerDamageByEnemyNear(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 1);
}
void PlayerController::OnPlayerDamageByEnemyLong(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 0);
}
void PlayerController::OnPlayerDamageByEnemyBoss(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 4);
}

// A hit on a pet passes a dodge roll, then the owner's resist roll, then the owner's damage
// reduction. Without an owner, record or buffs the pet takes the full damage. Shield, link and
// class reduction play no part.
void PlayerController::_onPetDamage(Game::PetCtrl& pet, float damage, int accuracy)
{
    Game::PetData& info = pet.logic.info;
    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    if (!info.initialized || info.hp < 1 || g.timeCount < info.bornDamageResistTimeCount) {
        return;
    }
    // Accuracy -2000 gives 10000 - 2000 = 8000, so a roll above 8000 dodges. The sum is 64-bit
    // because a very large accuracy plus 10000 would overflow an int.
    Game::GameRandom& rand = *g.rand;
    // A pet has no dodge of its own: only a negative accuracy lets it dodge.
    if (static_cast<int64_t>(rand.Range(1, 10000)) > static_cast<int64_t>(accuracy) + 10000) {
        pet.OnDodge();
        return;
    }
    const Game::LogicPlayer* owner = pet.Owner();
    Game::PlayerBuffs* buffs = owner != nullptr && owner->info != nullptr ? owner->info->buffs.get() : nullptr;
    if (buffs != nullptr) {
        const float resist = buffs->GetBuffValue(BT::Type_DamageResist, 0.0f);
        // Resist is a fraction: 0.25 becomes 250, so a roll from 1 to 250 cancels the hit. Nothing
        // is drawn when it is 0 or less.
        if (resist > 0.0f && resist * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
            return;
        }
    }
    // 2147483520 is the largest float below 2 to the power 31, so clamping to it keeps the cast to
    // int defined for huge damage.
    const int clamped = static_cast<int>(std::clamp(damage, -2147483648.0f, 2147483520.0f));
    const int d = buffs != nullptr ? buffs->CaculateBuffValueMultiply(clamped, BT::Type_DamageReduce, 1, 0) : clamped;
    // A negative result counts as 0, so a hit can't heal. The 64-bit difference is held at
    // INT32_MIN instead of wrapping round to a positive hp.
    info.hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(info.hp) - std::max(0, d)));
    if (d >= 1) {
        pet.OnHurt();
    }
    if (info.hp < 1) {
        std::erase(activePets, &pet.logic);
        pet.OnPetDead();
    }
}

void PlayerController::_countHeroDeath()
{
    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    g.heroDeadCount = g.heroDeadCount < INT32_MAX ? g.heroDeadCount + 1 : g.heroDeadCount;
    Game::MgrChapter::SaveChapterPauseTinyData();
}

// Works in floats, without dodge, resist or link rolls. The reduction buff is a factor, hence its
// default of 1: damage 100 at 0.8 gives 80, a shield of 30 is used up, and health drops by 50.
void PlayerController::_onOldPlayerDamage(Engine::GameObject* player, Player::PlayerLogic& old, float damage)
{
    if (!old.info.IsAlive()) {
        return;
    }
    Skill::BuffOwner& buffs = *old.buffOwner;
    float dmg = damage * buffs.GetBuffValue(BT::Type_DamageReduce, 1.0f);
    const float shield = buffs.GetBuffParam(BT::Type_Protect, 0.0f);
    if (shield > 0.0f) {
        if (shield > dmg) {
            buffs.SetBuffParam(BT::Type_Protect, shield - dmg);
            dmg = 0.0f;
        } else {
            buffs.SetBuffParam(BT::Type_Protect, 0.0f);
            dmg = dmg - shield;
        }
    }
    const GameGlobalParam& param = *GameGlobalParam::getInstance();
    if (param.beatBack) {
        if (PlayerRun* run = player->GetComponent<PlayerRun>()) {
            run->_beatBackSpeed = param.beatBackSpeed;
            run->_beatBackForce = param.beatBackForce;
        }
    }
    old.info.health -= std::max(0.0f, dmg);
    if (dmg > 0.0f) {
        old.OnHurt();
    }
    if (old.info.health <= 0.0f) {
        Engine::Debug::Log("PlayerController older player" + std::to_string(old.info.tmplId) + " fell");
        _onHeroDead(player);
        old.OnPlayerDead();
        _countHeroDeath();
    }
}

// This hero kind takes the raw damage: no buffs, shield, knock-back, hurt callback or death count.
void PlayerController::_onOldestPlayerDamage(Engine::GameObject* player, PlayerLogic& old, float damage)
{
    if (!old.info.IsAlive()) {
        return;
    }
    old.info.health -= std::max(0.0f, damage);
    if (old.info.health <= 0.0f) {
        _onHeroDead(player);
        old.OnPlayerDead();
    }
}

// Older heroes and pets branch off to their own routines; a current hero goes through dodge,
// resist, link, reductions and shield in that order, then hp, triggers and death. The link step
// calls this method again with isDmgLink true, which skips dodge and link, so a hit is passed on
// at most once.
void PlayerController::_onPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int isNear, bool isDmgLink)
{
    if (player == nullptr) {
        return;
    }
    // A real object carries one of these; the first found decides.
    if (Player::PlayerLogic* old = player->GetComponent<Player::PlayerLogic>()) {
        _onOldPlayerDamage(player, *old, damage);
        return;
    }
    if (Game::PetCtrl* pet = player->GetComponent<Game::PetCtrl>()) {
        _onPetDamage(*pet, damage, accuracy);
        return;
    }
    if (PlayerLogic* oldest = player->GetComponent<PlayerLogic>()) {
        _onOldestPlayerDamage(player, *oldest, damage);
        return;
    }
    Game::PlayerCtrl* ctrl = CtrlOf(player);
    Game::PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
    // A hero at 0 hp or below is skipped, so later hits can't run the death steps a second time.
    if (info == nullptr || info->hp <= 0 || info->buffs == nullptr) {
        return;
    }
    Game::PlayerBuffs& buffs = *info->buffs;
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;

    if (!isDmgLink) {
        // Accuracy raises the base and dodge takes a share of it. Accuracy 0 and dodge 2000 give
        // 10000 - 2000 = 8000, so a roll above 8000 dodges; accuracy 5000 gives 15000 - 1.5 * 2000
        // = 12000, which no roll up to 10000 can exceed.
        const float c = static_cast<float>(static_cast<int64_t>(accuracy) + 10000);
        const float dodgeBuff = buffs.GetBuffValue(BT::Type_Dodge, 0.0f);
        const int64_t d = static_cast<int64_t>(info->dodge) + static_cast<int64_t>(std::clamp(dodgeBuff, -1e9f, 1e9f));
        const float hit = c - (c / 10000.0f) * static_cast<float>(d);
        if (hit < static_cast<float>(rand.Range(1, 10000))) {
            ctrl->OnDodge();
            return;
        }
    }
    const GameGlobalParam& param = *GameGlobalParam::getInstance();
    // Runs after the dodge but before resist, link and shield, so even a hit that costs this hero
    // no hp writes the knock-back values.
    if (param.beatBack) {
        if (PlayerRun* run = player->GetComponent<PlayerRun>()) {
            run->_beatBackSpeed = param.beatBackSpeed;
            run->_beatBackForce = param.beatBackForce;
        }
    }
    const float resist = buffs.GetBuffValue(BT::Type_DamageResist, 0.0f);
    if (resist > 0.0f && resist * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
        return;
    }
    if (!isDmgLink) {
        const float link = buffs.GetBuffParam(BT::Type_DamageLink, 0.0f);
        if (link > 0.0f && link * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
            Engine::GameObject* weakest = nullptr;
            float weakestRatio = 0.0f;
            // Finds the other hero with the lowest share of hp, not the lowest number: 300 of 1000
            // is 0.3 and beats 200 of 400 at 0.5. On a tie the earlier one in the list stays.
            for (const auto& p : activePlayers) {
                Engine::GameObject* other = p.get();
                const Game::PlayerInfo* otherInfo = InfoOf(other);
                if (other == nullptr || other == player || otherInfo == nullptr) {
                    continue;
                }
                const int maxHp = otherInfo->GetMaxHp();
                const float ratio = static_cast<float>(otherInfo->hp) / static_cast<float>(maxHp);
                if (weakest == nullptr || ratio < weakestRatio) {
                    weakest = other;
                    weakestRatio = ratio;
                }
            }
            // The unreduced damage goes over, so the receiver's own resist, reductions and shield
            // apply. With no other hero to take it, the hit carries on against this one.
            if (weakest != nullptr) {
                _onPlayerDamage(weakest, damage, 0, isNear, true);
                return;
            }
        }
    }
    const int clamped = static_cast<int>(std::clamp(damage, -2147483648.0f, 2147483520.0f));
    int dmg = buffs.CaculateBuffValueMultiply(clamped, BT::Type_DamageReduce, 1, 0);
    if (isNear >= 0 && isNear <= 4) {
        dmg = buffs.CaculateBuffValueMultiply(dmg, ClassReduction(isNear), 1, 0);
    }
    const float shield = buffs.GetBuffParam(BT::Type_Protect, 0.0f);
    float left = static_cast<float>(dmg);
    // A shield of 50 against 30 damage keeps 20 and lets nothing through; a shield of 20 against
    // 30 is cleared and lets 10 through.
    if (shield > 0.0f) {
        if (shield > left) {
            buffs.SetBuffParam(BT::Type_Protect, shield - left);
            left = 0.0f;
        } else {
            buffs.SetBuffParam(BT::Type_Protect, 0.0f);
            left = left - shield;
        }
    }
    const int lost = static_cast<int>(std::max(0.0f, left));
    info->hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(info->hp) - lost));
    // Only damage that got past the shield counts as being hurt, while the Time_BeDamage trigger
    // further down also fires for a hit the shield took whole.
    if (left > 0.0f) {
        ctrl->OnHurt();
        Game::StagePlayerHurt::OnPlayerHurt();
        _playerHurtCount += 1;
    }
    buffs.OnTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_BeDamage, &buffs);
    if (info->hp <= 0) {
        Engine::Debug::Log("PlayerController player" + std::to_string(info->tmplId) + " fell");
        // The hero leaves the squad list before its death handler and the Time_Dead buffs run, so
        // they work with the remaining heroes and the new leader.
        _onHeroDead(player);
        ctrl->OnPlayerDead();
        buffs.OnTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_Dead, &buffs);
        _countHeroDeath();
    }
}

// Removal comes first, or the search for a new leader could choose the fallen hero again. If
// nobody qualifies, assemblePlayer is left null.
void PlayerController::_onHeroDead(Engine::GameObject* player)
{
    std::erase_if(activePlayers, [player](const Engine::Ref<Engine::GameObject>& p) { return p.get() == player; });
    if (assemblePlayer.get() == player) {
        assemblePlayer = nullptr;
        const bool wasMoving = isMoving;
        // The recalculation runs as if the squad were moving; the real flag is put back straight
        // after it.
        isMoving = true;
        _reCaculateAssemblePlayer();
        isMoving = wasMoving;
        // Standing still: the first hero in the list leads, but never one that regroups.
        for (size_t i = 0; i < activePlayers.size() && assemblePlayer.get() == nullptr; ++i) {
            Engine::GameObject* hero = activePlayers[i].get();
            const PlayerRun* run = hero != nullptr ? hero->GetComponent<PlayerRun>() : nullptr;
            if (hero != nullptr && (run == nullptr || !run->onInitAssemble)) {
                assemblePlayer = activePlayers[i];
                _caculatePlayerMoveParam();
            }
        }
    }
}

// Heals a living hero of any of the three kinds. The dead stay dead, and a null object or one
// without a record is ignored.
void PlayerController::OnPlayerRecover(Engine::GameObject* player, float recover)
{
    // An older hero's health has no cap.
    PlayerOldInfo* old = nullptr;
    if (player != nullptr) {
        if (Player::PlayerLogic* logic = player->GetComponent<Player::PlayerLogic>()) {
            old = &logic->info;
        } else if (PlayerLogic* oldest = player->GetComponent<PlayerLogic>()) {
            old = &oldest->info;
        }
    }
    if (old != nullptr) {
        if (old->IsAlive()) {
            old->health += recover;
        }
        return;
    }
    Game::PlayerInfo* info = InfoOf(player);
    if (info == nullptr || info->hp <= 0) {
        return;
    }
    const int add = static_cast<int>(std::clamp(recover, -2147483648.0f, 2147483520.0f));
    // Hp 90 of 100 with recover 25 gives 115, held at 100. The 64-bit sum keeps a huge recover
    // from wrapping before the cap.
    const int64_t healed = static_cast<int64_t>(info->hp) + add;
    info->hp = static_cast<int32_t>(std::clamp<int64_t>(healed, INT32_MIN, info->GetMaxHp()));
}

void PlayerController::OnPlayerKill(Engine::GameObject* playerObj, float deadDamage, Skill::BuffOwner* deadOwner)
{
    // Stored before the kill trigger, so whatever reads deadDamage during it sees this kill's
    // value. It is written even when the killer has no record.
    GameGlobalParam::getInstance()->deadDamage = deadDamage;
    Game::PlayerInfo* info = InfoOf(playerObj);
    if (info != nullptr && info->buffs != nullptr) {
        info->buffs->CaculateTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_Kill, deadOwner, 0);
    }
}
