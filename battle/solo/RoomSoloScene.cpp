/*
 * Starts a one-hero battle and tunes its monsters. DoSolo replaces the roster with the chosen
 * hero, reseeds the random source and loads the solo scene; Awake in that scene reads the roster
 * back, takes the best attack and stores the resulting health enhancement in GameGlobalParam. The
 * roster is the link between the two, so it must be filled before the load.
 */
#include "battle/solo/RoomSoloScene.h"

#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/Log.h"
#include "framework/boot/SceneService.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game {

QV_REGISTER_TYPE(RoomSoloScene)
QV_REGISTER_METHODS(RoomSoloScene, DoQuit)

void RoomSoloScene::DoSolo(int heroId)
{
    PlayerData record;
    bool owned = false;
    if (const PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(heroId)) {
        record = *data;
        owned = true;
    } else {
        record = MgrPlayer::CreatePlayerData(heroId);
    }
    // Checked before anything is changed, so an unknown hero leaves the roster and the seeds
    // alone.
    if (record.tmplId == 0) {
        Engine::Debug::LogError("RoomSoloScene hero " + std::to_string(heroId) + " not exist");
        return;
    }
    // A new manager drops the former squad, so the trial hero is the only one added.
    PlayerManager::destroyInstance();
    PlayerManager* squad = PlayerManager::getInstance();
    squad->GatherEmptyPlayers();
    squad->AddPlayer(PlayerInfo::Create(record, !owned));
    // Only the in-memory seeds change: the saved run and its snapshot stay as they were.
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const uint32_t seed = GameRandom::SystemRandSeed();
    g->missionRandSeed = seed;
    g->rand->SetRandSeed(seed);
    soloHeroId = heroId;
    Engine::Debug::Log("RoomSoloScene try hero " + std::to_string(heroId));
    QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(soloSceneName);
}

int RoomSoloScene::HpEnhanceFor(const std::vector<RoomEnhanceConfig>& steps, float perAttack, int attack)
{
    const RoomEnhanceConfig* best = nullptr;
    for (const RoomEnhanceConfig& step : steps) {
        // Picks the highest threshold the attack reaches, whatever the order of the steps; of
        // equal thresholds the first wins. With steps 100 giving 50 and 300 giving 200, perAttack
        // 0.5 and attack 250, the base is 50 and the extra 125, 175 in all. At attack 99 the
        // result is 0, without the extra.
        if (step.conditionValue <= attack && (best == nullptr || step.conditionValue > best->conditionValue)) {
            best = &step;
        }
    }
    if (best == nullptr) {
        return 0;
    }
    // Scene numbers: a product past the int range saturates, a NaN counts as nothing.
    const float extra = std::floor(perAttack * static_cast<float>(attack));
    // The range is tested before the cast, as converting a float that does not fit is undefined.
    // As a float, 2147483647 rounds up to 2147483648, hence the >= test.
    const int64_t extraInt = !(extra == extra) ? 0
        : extra >= 2147483647.0f                 ? INT32_MAX
        : extra <= -2147483648.0f                ? INT32_MIN
                                                 : static_cast<int64_t>(extra);
    return Utility::SaturatingAdd(best->enhanceValue, static_cast<int32_t>(extraInt));
}

void RoomSoloScene::Awake()
{
    soloHeroId = 0;
    GameGlobalParam* global = GameGlobalParam::getInstance();
    // Cleared first, so a scene without steps does not keep the value of an earlier one.
    global->monsterHpEnhance = 0;
    if (!monsterHpEnhance) {
        return;
    }
    int attack = 0;
    for (const std::shared_ptr<PlayerInfo>& hero : PlayerManager::getInstance()->GetPlayers()) {
        // Empty slots are passed over; with no hero at all the attack stays 0.
        if (hero != nullptr && hero->tmplId != 0) {
            attack = std::max(attack, hero->attack);
        }
    }
    global->monsterHpEnhance = HpEnhanceFor(*monsterHpEnhance, conditionValueHpEnhance, attack);
    Engine::Debug::Log("RoomSoloScene monster hp enhance " + std::to_string(global->monsterHpEnhance));
}

void RoomSoloScene::DoQuit()
{
    Engine::Debug::Log("RoomSoloScene quit");
    QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(MgrRoot::MainSceneName);
}

} // namespace Game
