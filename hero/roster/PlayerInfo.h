#pragma once
// A hero's battle record: the saved hero plus the stats computed from its equipment, its stars,
// technology and magic powers, and its state in the run.
#include "account/PlayerData.h"
#include "engine/TypeName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Skill {
class Skill;
} // namespace Skill

namespace Game {

class PlayerBuffs;

class PlayerInfo : public PlayerData {
    QV_TYPE_NAME("Game.PlayerInfo")

public:
    int32_t critical = 0;
    // Out of 10000.
    int32_t dodge = 0;
    int32_t touchColdTime = 500;
    float touchRadius = 1.0f;
    int32_t hp = 0;
    int32_t touchColdTimeValue = 0;
    bool initialized = false;
    int32_t mp = 0;
    std::vector<std::shared_ptr<Skill::Skill>> skills;
    // The hero's buff owner, made with the record and kept from stage to stage.
    std::shared_ptr<PlayerBuffs> buffs;

    PlayerInfo();

    // The saved record must exist.
    static std::shared_ptr<PlayerInfo> Create(const PlayerData& data, bool skipDevelop);
    // The squad-wide star skills of owned heroes that are not in the roster.
    static void CaculateOutofBattleHeroStarSkill();

    int32_t GetMaxHp() const;
    bool IsPlayerDead() const { return hp <= 0; }
    int32_t instId() const { return _instId; }

private:
    void _caculateStarSkill();
    void _caculateData(bool skipDevelop);

    static inline int32_t _seqId = 0;
    int32_t _instId = 0;
};

} // namespace Game
