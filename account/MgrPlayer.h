#pragma once
// The heroes the account owns, the team picked for the next run and the hero souls, all under
// the save key "data/player". Slot i of the roster holds hero id i + 1.
#include "account/PlayerData.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"
#include "progression/MgrHero.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class MgrPlayer : public Utility::Singleton<MgrPlayer> {
    QV_TYPE_NAME("Game.MgrPlayer")

public:
    static constexpr const char* DataSaveTag = "data/player";
    static constexpr int SelectHeroAmount = 5;

    class DataPlayer {
    public:
        // One slot per hero id; an empty slot holds a record with tmplId 0.
        std::vector<PlayerData> players;
        std::optional<std::vector<int32_t>> selectHeroIds;
        std::optional<std::vector<int32_t>> heroSouls;
        // Heroes the current catalogue does not know, kept as they were so that a later
        // catalogue that has them again finds them owned.
        std::vector<PlayerData> unknownPlayers;

        QV_JSON(DataPlayer, players, selectHeroIds, heroSouls, unknownPlayers)
    };

    MgrPlayer();

    // Null when the hero is not owned.
    PlayerData* GetPlayerData(int32_t heroId);
    // The live five places; callers write into it and mark "data/player" dirty.
    std::vector<int32_t>& GetSelectHeroIds();
    int32_t GetHeroSoul(int32_t heroId) const;
    bool IsHeroSoulEnough(int32_t heroId, int32_t need) const { return GetHeroSoul(heroId) >= need; }
    void CostHeroSoul(int32_t heroId, int32_t need);
    // A hero not owned yet whose template asks a soul price above 0 that its souls pay; a hero
    // without a soul price unlocks by its other style only.
    bool IsHeroSoulUnlockable(int32_t heroId);
    void AddHeroSoul(int32_t heroId, int32_t soul);

    static PlayerData CreatePlayerData(int32_t heroId);
    static void CaculatePlayerData(PlayerData& data);
    void OpenPlayer(const PlayerData& data);
    static void DoPayUnlockPlayerReward(const MgrHero::HeroTemplate& heroTemplate);

    static void SetDirty();

private:
    int32_t* _soul(int32_t heroId);

    DataPlayer* _dataPlayer = nullptr;
};

} // namespace Game
