/*
 * Holds the run's hero records and its skills, and passes skills on to the heroes on the field.
 * _skills keeps the lasting skills and _tempSkills those that expire together, while
 * _realSkillGrpMap names the one skill per group that is in effect, from either list. Adding goes
 * through _doRealSkillAdd, which lets only the highest level of a group reach the heroes. When the
 * temporary skills end, caculateRealSkillGrp works out the groups again from the lasting ones.
 */
#include "hero/roster/PlayerManager.h"

#include "account/MgrPlayer.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrHero.h"
#include "skill/skill/Skill.h"

#include <algorithm>

QV_REGISTER_TYPE(PlayerManager)

PlayerManager::Players& PlayerManager::GetPlayers()
{
    // The records are made on first use. After that the same set is returned until a gather
    // function replaces it.
    if (!_players) {
        GatherPlayers();
    }
    return *_players;
}

void PlayerManager::GatherPlayers()
{
    const int32_t heroIdMax = Game::MgrHero::getInstance()->heroIdMax();
    Game::MgrPlayer* roster = Game::MgrPlayer::getInstance();
    // Hero n sits in slot n - 1 and the other slots stay null, so callers must check each entry.
    Players players(static_cast<size_t>(std::max(0, heroIdMax)));
    bool placed = false;
    for (const int32_t heroId : roster->GetSelectHeroIds()) {
        if (heroId <= 0 || heroId > heroIdMax) {
            continue;
        }
        if (const Game::PlayerData* data = roster->GetPlayerData(heroId)) {
            players[static_cast<size_t>(heroId) - 1] = Game::PlayerInfo::Create(*data, false);
            placed = true;
        }
    }
    // If none of the selected heroes could be placed, the owned hero with the lowest id is taken,
    // and placed ends the loop after that one.
    for (int32_t heroId = 1; !placed && heroId <= heroIdMax; ++heroId) {
        if (const Game::PlayerData* data = roster->GetPlayerData(heroId)) {
            players[static_cast<size_t>(heroId) - 1] = Game::PlayerInfo::Create(*data, false);
            placed = true;
        }
    }
    // Stored only when complete. Until then a first GetPlayers call made from inside Create would
    // start another gather.
    _players = std::move(players);
}

void PlayerManager::OnDestroy()
{
    // Reads the field directly, because GetPlayers would create records just to clear them.
    if (!_players) {
        return;
    }
    for (const auto& info : *_players) {
        if (info != nullptr && info->buffs != nullptr) {
            info->buffs->Clear();
        }
    }
}

void PlayerManager::GatherEmptyPlayers()
{
    // Filling the slots with nulls still counts as gathered, so a later GetPlayers does not bring
    // in the selected heroes. AddPlayer can then fill single slots.
    _players = Players(static_cast<size_t>(std::max(0, Game::MgrHero::getInstance()->heroIdMax())));
}

void PlayerManager::AddPlayer(std::shared_ptr<Game::PlayerInfo> ply)
{
    Players& players = GetPlayers();
    if (ply == nullptr || ply->tmplId < 1 || static_cast<size_t>(ply->tmplId) > players.size()) {
        return;
    }
    players[static_cast<size_t>(ply->tmplId) - 1] = std::move(ply);
}

void PlayerManager::AddSkill(SkillPtr skill)
{
    if (skill == nullptr) {
        return;
    }
    if (skill->groupId() > 0) {
        // _skills holds at most one skill per group. With level 2 held, another level 2 is
        // dropped, while level 3 takes over its place in the list.
        const auto held = std::find_if(_skills.begin(), _skills.end(),
            [&skill](const SkillPtr& s) { return s->groupId() == skill->groupId(); });
        if (held != _skills.end()) {
            if ((*held)->groupLevel() >= skill->groupLevel()) {
                Engine::Debug::Log("duplicate AddSkill " + skill->skillPath + " on old group " +
                    std::to_string((*held)->groupId()) + " lv " + std::to_string((*held)->groupLevel()));
                return;
            }
            *held = skill;
            _doRealSkillAdd(skill);
            return;
        }
    }
    _skills.push_back(skill);
    _doRealSkillAdd(skill);
}

// Lasting and temporary skills meet here. If a temporary level 3 is in effect, a lasting level 2
// waits in _skills without reaching the heroes until the temporary one ends.
void PlayerManager::_doRealSkillAdd(const SkillPtr& skill)
{
    const int group = skill->groupId();
    if (group <= 0) {
        DoSkillAdd(skill);
        return;
    }
    const auto it = _realSkillGrpMap.find(group);
    if (it != _realSkillGrpMap.end()) {
        if (it->second->groupLevel() >= skill->groupLevel()) {
            return;
        }
        // The lower level is taken off before the higher goes on, so a hero does not carry two
        // levels of one group.
        DoSkillRemove(it->second);
    }
    DoSkillAdd(skill);
    _realSkillGrpMap[group] = skill;
}

void PlayerManager::ClearSkills()
{
    for (const SkillPtr& skill : _skills) {
        // Grouped skills are removed through the map instead, as the one in _skills may not be the
        // one in effect.
        if (skill->groupId() <= 0) {
            DoSkillRemove(skill);
        }
    }
    for (const auto& [group, skill] : _realSkillGrpMap) {
        DoSkillRemove(skill);
    }
    _skills.clear();
    _realSkillGrpMap.clear();
}

// Compares the groups in effect with the best ones in _skills and changes only the differences, so
// a group whose level stays the same is not removed and added again on the heroes.
void PlayerManager::caculateRealSkillGrp()
{
    std::map<int, SkillPtr> real;
    for (const SkillPtr& skill : _skills) {
        const int group = skill->groupId();
        if (group <= 0) {
            continue;
        }
        const auto it = real.find(group);
        if (it == real.end() || skill->groupLevel() > it->second->groupLevel()) {
            real[group] = skill;
        }
    }
    for (const auto& [group, old] : _realSkillGrpMap) {
        const auto it = real.find(group);
        if (it == real.end()) {
            DoSkillRemove(old);
        } else if (it->second->groupLevel() != old->groupLevel()) {
            // Levels can also fall here: when a temporary level 3 ends over a lasting level 1, the
            // 3 comes off and the 1 goes back on.
            DoSkillRemove(old);
            DoSkillAdd(it->second);
        }
    }
    for (const auto& [group, skill] : real) {
        if (!_realSkillGrpMap.contains(group)) {
            DoSkillAdd(skill);
        }
    }
    _realSkillGrpMap = std::move(real);
}

namespace {

// Each active hero the skill applies to: an older hero's logic, a hero body's buffs.
template <class FOld, class F>
void ForSkillHeroes(const PlayerManager::SkillPtr& skill, FOld&& fOld, F&& f)
{
    PlayerController* squad = PlayerController::getInstance();
    if (skill == nullptr || squad == nullptr) {
        return;
    }
    // A copy: a skill's instant buff may kill a hero, which leaves the list during the walk.
    const std::vector<Engine::Ref<Engine::GameObject>> walked = squad->activePlayers;
    for (const auto& p : walked) {
        const Engine::GameObject* hero = p.get();
        // Looks the hero up in the live list again, because an earlier step of this walk may have
        // taken it out.
        if (hero == nullptr || std::find(squad->activePlayers.begin(), squad->activePlayers.end(), p) == squad->activePlayers.end()) {
            continue;
        }
        // A playerTmplId of 0 binds the skill to no particular hero, so it applies to each one.
        const auto bound = [&skill](int tmplId) { return skill->playerTmplId == 0 || skill->playerTmplId == tmplId; };
        if (Player::PlayerLogic* old = hero->GetComponent<Player::PlayerLogic>(); old != nullptr && bound(old->info.tmplId)) {
            fOld(*old);
        }
        const Game::PlayerCtrl* ctrl = hero->GetComponent<Game::PlayerCtrl>();
        const Game::PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
        if (info != nullptr && info->buffs != nullptr && bound(info->tmplId)) {
            f(*info->buffs);
        }
    }
}

} // namespace

void PlayerManager::DoSkillAdd(const SkillPtr& skill)
{
    if (skill == nullptr || PlayerController::getInstance() == nullptr) {
        return;
    }
    GameGlobalParam& param = *GameGlobalParam::getInstance();
    // The style is global and holds for the whole walk, so buffs created by the skill can read it.
    // It must be reset afterwards, or later buffs would see it too.
    param.buffEffectStyle = GameGlobalParam::BuffEffectStyle::Style_SkillCreate;
    ForSkillHeroes(
        skill, [&](Player::PlayerLogic& old) { old.AddSkill(skill); }, [&](Game::PlayerBuffs& buffs) { buffs.AddSkill(skill); });
    param.buffEffectStyle = 0;
}

void PlayerManager::DoSkillRemove(const SkillPtr& skill)
{
    ForSkillHeroes(skill, [&](Player::PlayerLogic& old) { old.RemoveSkill(skill); },
        [&](Game::PlayerBuffs& buffs) { buffs.RemoveSkill(skill); });
}

void PlayerManager::AddTempSkill(SkillPtr skill)
{
    if (skill == nullptr) {
        return;
    }
    // Kept out of _skills, so PreparePlayerSkills does not hand it to a hero and the recount at
    // expiry does not find it.
    _tempSkills.push_back(skill);
    _doRealSkillAdd(skill);
}

void PlayerManager::FixedUpdate()
{
    // On the physics step, so that skills taken in one stage still end in the next.
    if (!_tempSkills.empty()) {
        _updateTempSkills();
    }
}

void PlayerManager::SetTempSkillEndTime(int lastTime)
{
    const int now = Game::GameLogicGlobal::getInstance()->timeCount;
    // All temporary skills share one end time, which only moves later: with an end at 1500, a call
    // at 1200 for 200 asks for 1400 and changes nothing.
    _tempSkillEndTime = std::max(_tempSkillEndTime, Utility::SaturatingAdd(now, lastTime));
}

void PlayerManager::_updateTempSkills()
{
    if (_tempSkills.empty()) {
        return;
    }
    const int now = Game::GameLogicGlobal::getInstance()->timeCount;
    if (_lockTempSkillEndTime) {
        if (_lockTempSkillStartTime > 0) {
            // While locked, each step moves the end by the time just passed, so the remainder
            // stands still: end 1500 and start 1000 become 1520 and 1020 at time 1020.
            _tempSkillEndTime = Utility::SaturatingAdd(_tempSkillEndTime, Utility::SaturatingSub(now, _lockTempSkillStartTime));
        }
        _lockTempSkillStartTime = now;
        return;
    }
    if (now < _tempSkillEndTime) {
        return;
    }
    for (const SkillPtr& skill : _tempSkills) {
        if (skill->groupId() <= 0) {
            DoSkillRemove(skill);
        }
    }
    // Ungrouped skills were removed one by one above. Grouped ones come off in the recount, which
    // reads _skills alone.
    _tempSkills.clear();
    caculateRealSkillGrp();
}

void PlayerManager::SetLockTempSkillEndTime(bool lock)
{
    _lockTempSkillEndTime = lock;
    const int now = Game::GameLogicGlobal::getInstance()->timeCount;
    if (lock) {
        _lockTempSkillStartTime = now;
    } else if (_lockTempSkillStartTime > 0) {
        // Adds the time since the last locked step, which _updateTempSkills has not counted yet.
        // Setting the start to 0 then marks that no lock is running.
        _tempSkillEndTime = Utility::SaturatingAdd(_tempSkillEndTime, Utility::SaturatingSub(now, _lockTempSkillStartTime));
        _lockTempSkillStartTime = 0;
    }
}

void PlayerManager::PreparePlayerSkills(Game::PlayerInfo& info) const
{
    // The list is rebuilt from scratch, so repeated calls do not pile up duplicates.
    info.skills.clear();
    for (const auto& skill : _skills) {
        if (skill != nullptr && (skill->playerTmplId == 0 || skill->playerTmplId == info.tmplId)) {
            info.skills.push_back(skill);
        }
    }
}
