#include "battle/stage/RoomScene.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "framework/config/ResLoader.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/attack/LogicPlayerAttackShotGun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrHero.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arena stage of the demo content, with a squad of five that includes heroes 5 and 6, whom
// only the arena's own table adds to the hero table.
class ArenaStageTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path assets = saveDir() / "assets";
        std::filesystem::copy(TestSupport::DemoAssetsPath(), assets, std::filesystem::copy_options::recursive);
        Engine::Json table = Engine::ParseJson(ReadFile(assets / "Config" / "Hero.json"));
        const Engine::Json extra = Engine::ParseJson(ReadFile(assets / "Stages" / "Arena" / "Heroes.json"));
        for (const Engine::Json& row : extra["heros"]) {
            table["heros"].push_back(row);
        }
        std::ofstream(assets / "Config" / "Hero.json") << table.dump();
        UseAssets(assets);
        if (const auto project = Engine::Resources::LoadText("ProjectSettings")) {
            Engine::Physics::LoadSettings(Engine::ParseJson(*project));
        }
    }

    static void LoadArena(int crowd)
    {
        PlayerManager& roster = *PlayerManager::getInstance();
        roster.GatherEmptyPlayers();
        for (const int id : {1, 2, 3, 5, 6}) {
            const Game::MgrHero::HeroTemplate* tmpl = Game::MgrHero::getInstance()->GetHeroTemplate(id);
            ASSERT_NE(tmpl, nullptr) << id;
            Game::PlayerData data;
            data.tmplId = id;
            data.attack = tmpl->attack;
            data.maxHp = 1000000;
            roster.AddPlayer(Game::PlayerInfo::Create(data, true));
        }
        Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
        run.ResetRunState(1, 0);
        run.initEnd = nullptr;
        run.missionRandSeed = 99;
        run.rand->SetRandSeed(99);
        Game::RoomScene::RoomSceneConfigPath = "Stages/Arena/Stage1";
        Engine::SceneManager::LoadScene("ChapterBattle");
        const Game::RoomEnemyCtrl* horde = Game::RoomScene::getInstance()->GetMonsterCtrl(1);
        ASSERT_NE(horde, nullptr);
        for (const Engine::Ref<EnemySpawn>& spawn : horde->GetSpawns()) {
            for (EnemySpawnCondition& condition : spawn->activeConditions) {
                condition.conditionParam = crowd;
            }
        }
    }
};

// Its spawners fill the room up to the crowd asked for and replace the monsters that the five
// heroes kill, each attacking with its own action; nothing ends the stage meanwhile.
TEST_F(ArenaStageTest, SpawnersKeepTheCrowdThatTheFiveHeroesThin)
{
    constexpr int kCrowd = 25;
    LoadArena(kCrowd);
    EnemyController* registry = EnemyController::getInstance();
    ASSERT_NE(registry, nullptr);
    // The squad's reach doubled, as a run skill gives it, so that the short guns find targets.
    Frames(1);
    PlayerManager::getInstance()->AddSkill(Game::ResLoader::LoadSkill("Skills/DemoLongShot"));
    // Attacks by hero, counted as each hero's own attack action raises them.
    std::map<std::string, int> attacks;
    for (const auto& hero : PlayerController::getInstance()->activePlayers) {
        const std::string name = hero->name();
        const auto count = [&attacks, name] { ++attacks[name]; };
        if (auto* gun = hero->GetComponent<Game::LogicPlayerAttackBullet>()) {
            gun->onAttack.Add(count);
        } else if (auto* shotgun = hero->GetComponent<Game::LogicPlayerAttackShotGun>()) {
            shotgun->onAttack.Add(count);
        }
    }
    int most = 0;
    int least = kCrowd;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        const int active = registry->enemyAmountActive();
        most = std::max(most, active);
        if (frame >= 60 * 20) {
            least = std::min(least, active);
        }
    }
    EXPECT_EQ(PlayerController::getInstance()->activePlayers.size(), 5u);
    // The boss's summons come on top of the spawners' crowd.
    EXPECT_GE(most, kCrowd);
    EXPECT_GE(least, kCrowd - 6);
    int released = 0;
    for (const Engine::Ref<EnemySpawn>& spawn : registry->spawns()) {
        released += spawn->enemyAmount - spawn->leftEnemyAmount();
    }
    EXPECT_GT(released, kCrowd + 10);
    for (const int hero : {1, 2, 3, 5, 6}) {
        EXPECT_GT(attacks["player" + std::to_string(hero) + "(Clone)"], 0) << hero;
    }
    EXPECT_GT(log.Count("EnemyAttack kill"), kCrowd);
    EXPECT_FALSE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "ChapterBattle");
}

} // namespace
