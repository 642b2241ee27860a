#pragma once
// The squad manager: the run's heroes by template id and the skills the squad picked. It lives
// on a persistent object so that the squad carries from stage to stage; every chapter launch
// destroys it and builds it anew.
#include "engine/TypeRegistry.h"
#include "framework/core/GameSingleton.h"
#include "hero/roster/PlayerInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Skill {
class Skill;
} // namespace Skill

class PlayerManager : public GameSingleton::SingletonBehaviourGlobal<PlayerManager> {
    QV_COMPONENT(PlayerManager, GameSingleton::SingletonBehaviourGlobal<PlayerManager>, "PlayerManager")

public:
    using Players = std::vector<std::shared_ptr<Game::PlayerInfo>>;

    // Gathered from the selected team on first use.
    Players& GetPlayers();
    // One slot per hero id, filled from the selected team; the first owned hero when the team
    // names none.
    void GatherPlayers();
    void GatherEmptyPlayers();
    // Ignored when the hero id lies past the roster.
    void AddPlayer(std::shared_ptr<Game::PlayerInfo> ply);

    using SkillPtr = std::shared_ptr<Skill::Skill>;
    // The run skills that apply to this hero, in order, become its skill list.
    void PreparePlayerSkills(Game::PlayerInfo& info) const;
    // A run skill; of a skill group only the highest level held is kept and applied.
    void AddSkill(SkillPtr skill);
    const std::vector<SkillPtr>& skills() const { return _skills; }
    // Drops every run skill and the group map, removing the applied ones first.
    void ClearSkills();
    // Re-derives the applied skill of every group from the run skills.
    void caculateRealSkillGrp();
    // Apply or remove one skill on the squad of the battle scene; nothing outside battle.
    static void DoSkillAdd(const SkillPtr& skill);
    static void DoSkillRemove(const SkillPtr& skill);

    // A skill that lasts until the shared end time of temporary skills, applied by the group rule.
    void AddTempSkill(SkillPtr skill);
    // The shared end moves to at least now + lastTime logic ms.
    void SetTempSkillEndTime(int lastTime);
    const std::vector<SkillPtr>& tempSkills() const { return _tempSkills; }

    void FixedUpdate() override;
    // Ends its heroes' buffs at once: their global values must not be undone later, over the next run's.
    void OnDestroy() override;

    // Logic time (ms) at which the temporary skills end.
    int tempSkillEndTime() const { return _tempSkillEndTime; }
    // While set, the end of the temporary skills moves on with the logic time (a screen is up).
    bool lockTempSkillEndTime() const { return _lockTempSkillEndTime; }
    void SetLockTempSkillEndTime(bool lock);

private:
    void _doRealSkillAdd(const SkillPtr& skill);
    // Ends the temporary skills once the logic time reaches their end.
    void _updateTempSkills();

    std::optional<Players> _players;
    std::vector<SkillPtr> _skills;
    std::vector<SkillPtr> _tempSkills;
    std::map<int, SkillPtr> _realSkillGrpMap;
    int _tempSkillEndTime = 0;
    int _lockTempSkillStartTime = 0;
    bool _lockTempSkillEndTime = false;
};
