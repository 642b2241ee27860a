// The battle as a player meets it: the game's battle scene (camera rig, HUD, stage check, room
// logic, the room scene) builds the arena stage, whose boss room keeps a crowd of chapter 1
// monsters at the row's size through its own spawners while the boss fights on. Five heroes in
// the middle of the room shoot with their own attack actions; a run skill doubles their reach and
// demo run skills that add shots are handed out during the warm-up until the row's bullets fly. Monsters die, drop and are replaced in the timed frames;
// the heroes and the boss cannot die and the spawners never run out, so nothing ends the row.
//
// Heroes 5 and 6 join the hero table only here: a row in the shipped table would add a slot to
// every save. Each row runs in a forked child that has not touched the engine before, so no row inherits
// pools, stores or templates from another. Frame times are the main thread's CPU time.
#include "battle/stage/RoomScene.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ObjectCount.h"
#include "engine/physics/Physics.h"
#include "framework/config/ResLoader.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/bullet/Bullet.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "progression/MgrHero.h"
#include "skill/skill/Skill.h"

#include "AllocationCount.h"
#include "AllocationTrace.h"
#include "ChildRow.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kEndless = 1.0e30f;
constexpr uint32_t kSeed = 20260101;
constexpr std::array<int, 5> kHeroes = {1, 2, 3, 5, 6};
// Each adds shots to one hero's attack; handed out in this order, hero by hero.
constexpr std::array<const char*, 4> kShotSkills = {
    "Skills/DemoFanShot", "Skills/DemoRowShot", "Skills/DemoFanShot", "Skills/DemoDoubleShot"};
// The room's first second, and the frames whose allocations the warm-up reports.
constexpr int kFirstSecond = 60;
constexpr int kEarlyFrames = 300;
// Frames in which shot skills may still be handed out, then frames to settle before timing. A
// settle whose bullets in flight fall short of the row's hands out skills again for a while and
// settles anew, up to a limit: many bullets need more skills than the first frames can give.
constexpr int kCalibrateFrames = 3000;
constexpr int kSettleFrames = 300;
constexpr int kRecalibrateFrames = 600;
constexpr int kWarmLimit = 15000;
constexpr int kTimedFrames = 1200;
// Bullets in flight are judged over this many frames before another skill is handed out; the
// window after a skill is skipped near the row's bullets, since its shots are not all in the air
// yet.
constexpr int kJudgeFrames = 60;

struct RowResult {
    bool ok = false;
    char error[160] = {};
    double medianUs = 0.0;
    double meanUs = 0.0;
    double worstUs = 0.0;
    double outsideUs = 0.0;
    double allocsPerFrame = 0.0;
    // Timed frames that built nothing, those of them that still allocated, and their allocations.
    int quietFrames = 0;
    int quietAllocatingFrames = 0;
    double quietAllocs = 0.0;
    double meanInFlight = 0.0;
    int leastInFlight = 0;
    double meanMonsters = 0.0;
    int firstSpawnFrame = -1;
    double firstSpawnUs = 0.0;
    double worstFirstSecondUs = 0.0;
    double earlyAllocs = 0.0;
    int skills = 0;
    int warmFrames = 0;
    double deaths = 0.0;
};

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pool rules of bullet templates, found again whenever a template gets its first rule.
class InFlight {
public:
    int Count()
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        if (rules.size() != _seen) {
            _seen = rules.size();
            _bullets.clear();
            for (const auto& [id, rule] : rules) {
                const Engine::GameObject* prefab = rule->GetPrefab();
                if (prefab != nullptr && prefab->GetComponentInChildren<Bullet>(true) != nullptr) {
                    _bullets.push_back(rule.get());
                }
            }
        }
        int count = 0;
        for (const Utility::GameObjectPool::GameObjectPoolRule* rule : _bullets) {
            count += rule->GetUsedAmount();
        }
        return count;
    }

private:
    size_t _seen = 0;
    std::vector<const Utility::GameObjectPool::GameObjectPoolRule*> _bullets;
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo content seen through a folder of links, its hero table joined by the arena's heroes.
std::filesystem::path ArenaContent(const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    const fs::path assets = QV_BENCH_ASSETS_DIR;
    fs::create_directories(dir / "Config");
    for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
        if (entry.path().filename() != "Config") {
            fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / "Config")) {
        if (entry.path().filename() != "Hero.json") {
            fs::create_symlink(entry.path(), dir / "Config" / entry.path().filename());
        }
    }
    Engine::Json table = Engine::ParseJson(ReadFile(assets / "Config" / "Hero.json"));
    const Engine::Json extra = Engine::ParseJson(ReadFile(assets / "Stages" / "Arena" / "Heroes.json"));
    for (const Engine::Json& row : extra["heros"]) {
        table["heros"].push_back(row);
    }
    std::ofstream(dir / "Config" / "Hero.json") << table.dump();
    return dir;
}

void Fail(RowResult& result, const std::string& why)
{
    std::snprintf(result.error, sizeof(result.error), "%s", why.c_str());
}

// The squad of five at their table's strength, too tough to fall within a row.
void GatherSquad()
{
    PlayerManager& roster = *PlayerManager::getInstance();
    roster.GatherEmptyPlayers();
    for (const int id : kHeroes) {
        Game::PlayerData data;
        data.tmplId = id;
        if (const Game::MgrHero::HeroTemplate* tmpl = Game::MgrHero::getInstance()->GetHeroTemplate(id)) {
            data.attack = tmpl->attack;
            data.star = tmpl->initStar;
        }
        data.maxHp = 1000000000;
        roster.AddPlayer(Game::PlayerInfo::Create(data, true));
    }
}

// The room's spawners keep `monsters` besides the boss.
bool SizeTheCrowd(int monsters)
{
    const Game::RoomScene* scene = Game::RoomScene::getInstance();
    const Game::RoomEnemyCtrl* horde = scene != nullptr ? scene->GetMonsterCtrl(1) : nullptr;
    if (horde == nullptr) {
        return false;
    }
    for (const Engine::Ref<EnemySpawn>& spawnRef : horde->GetSpawns()) {
        if (EnemySpawn* spawn = spawnRef.get()) {
            for (EnemySpawnCondition& condition : spawn->activeConditions) {
                if (condition.conditionType == EnemySpawnCondition::ConditionType::Tp_ActiveAmount) {
                    condition.conditionParam = monsters + 1;
                }
            }
        }
    }
    return true;
}

void GiveShotSkill(int handedOut)
{
    const int hero = kHeroes[static_cast<size_t>(handedOut) % kHeroes.size()];
    const char* path = kShotSkills[static_cast<size_t>(handedOut) / kHeroes.size() % kShotSkills.size()];
    std::shared_ptr<Skill::Skill> skill = Game::ResLoader::LoadSkill(path, hero);
    if (skill != nullptr) {
        // This hero's own copy: the skills raise the shots hero by hero.
        skill->playerTmplId = hero;
        PlayerManager::getInstance()->AddSkill(std::move(skill));
    }
}

// Monsters the room's spawners have released so far.
int Released()
{
    int released = 0;
    if (const EnemyController* registry = EnemyController::getInstance()) {
        for (const Engine::Ref<EnemySpawn>& spawnRef : registry->spawns()) {
            if (const EnemySpawn* spawn = spawnRef.get()) {
                released += spawn->enemyAmount - spawn->leftEnemyAmount();
            }
        }
    }
    return released;
}

bool MakeBossEndless()
{
    for (EnemyAttackSkill* boss : Engine::FindObjectsOfType<EnemyAttackSkill>()) {
        boss->info.maxHealth = kEndless;
        boss->info.health = kEndless;
        return true;
    }
    return false;
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    return values[mid];
}

RowResult RunRow(int monsters, int bullets, const std::filesystem::path& workDir)
{
    RowResult result;
    Engine::Runtime::Settings settings;
    settings.assetsPath = ArenaContent(workDir / "assets");
    settings.persistentDataPath = workDir / "save";
    Engine::Runtime::Initialize(settings);
    Engine::Debug::SetLogEnabled(false);
    // The game's layer matrix, as the host sets it.
    if (const auto project = Engine::Resources::LoadText("ProjectSettings")) {
        Engine::Physics::LoadSettings(Engine::ParseJson(*project));
    }
    Engine::Random::InitState(kSeed);
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    run.ResetRunState(1, 0);
    // Chapter 1's drop rows, which its monsters roll as they die.
    if (const Game::MgrChapter::ChapterTemplate* chapter = Game::MgrChapter::getInstance()->GetChapterTemplate(1)) {
        Game::ExtraDropMgr::getInstance()->SetChapterTemplates(chapter->extraDrops);
    }
    run.initEnd = nullptr;
    run.missionRandSeed = kSeed;
    run.rand->SetRandSeed(kSeed);
    GatherSquad();

    const size_t allocsAtStart = BenchAlloc::Count();
    Game::RoomScene::RoomSceneConfigPath = "Stages/Arena/Stage1";
    Engine::SceneManager::LoadScene("ChapterBattle");
    if (!SizeTheCrowd(monsters)) {
        Fail(result, "the arena stage has no crowd");
        return result;
    }
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        Fail(result, "no enemy registry");
        return result;
    }

    InFlight inFlight;
    std::vector<double> times;
    std::vector<int> judged;
    times.reserve(kTimedFrames);
    judged.reserve(kJudgeFrames);
    bool bossEndless = false;
    bool justGiven = false;
    double early = 0.0;
    int calibrateUntil = kCalibrateFrames;
    double settled = 0.0;
    for (int frame = 0;; ++frame) {
        const size_t allocsBefore = BenchAlloc::Count();
        const double start = ThreadSeconds();
        Engine::Runtime::Frame(kFrame);
        const double spent = (ThreadSeconds() - start) * 1e6;
        if (frame < kEarlyFrames) {
            early += static_cast<double>(BenchAlloc::Count() - allocsBefore);
        }
        if (frame < kFirstSecond) {
            result.worstFirstSecondUs = std::max(result.worstFirstSecondUs, spent);
        }
        if (result.firstSpawnFrame < 0 && registry->enemyAmountActive() > 0) {
            result.firstSpawnFrame = frame;
            result.firstSpawnUs = spent;
        }
        if (frame == 0) {
            // The squad's reach doubled, as a run skill gives it: the short guns find targets too.
            PlayerManager::getInstance()->AddSkill(Game::ResLoader::LoadSkill("Skills/DemoLongShot"));
        }
        if (!bossEndless) {
            bossEndless = MakeBossEndless();
        }
        if (Engine::Application::quitRequested()) {
            Fail(result, "the game quit during the warm-up");
            return result;
        }
        const int flying = inFlight.Count();
        judged.push_back(flying);
        if (static_cast<int>(judged.size()) == kJudgeFrames) {
            const double mean = std::accumulate(judged.begin(), judged.end(), 0.0) / kJudgeFrames;
            judged.clear();
            if (justGiven) {
                justGiven = false;
            } else if (frame < calibrateUntil && mean < bullets) {
                GiveShotSkill(result.skills++);
                // Far below the row's bullets, the next window need not wait.
                justGiven = mean * 2.0 >= bullets;
            }
        }
        if (frame >= calibrateUntil) {
            settled += flying;
        }
        if (frame + 1 == calibrateUntil + kSettleFrames) {
            if (settled / kSettleFrames >= bullets || frame + 1 >= kWarmLimit) {
                break;
            }
            settled = 0.0;
            calibrateUntil = frame + 1 + kRecalibrateFrames;
        }
    }
    result.warmFrames = calibrateUntil + kSettleFrames;
    result.earlyAllocs = early;
    (void)allocsAtStart;

    // The timed frames.
    const int releasedBefore = Released();
    double outside = 0.0;
    double inFlightSum = 0.0;
    double monstersSum = 0.0;
    size_t allocsTimed = 0;
    result.leastInFlight = 1 << 30;
    // QV_ALLOC_FRAMES=1 lists the quiet timed frames that allocate on standard error;
    // QV_ALLOC_TRACE=1 prints where they allocate, QV_ALLOC_TRACE=all where every timed frame does.
    const bool list = std::getenv("QV_ALLOC_FRAMES") != nullptr;
    const bool trace = BenchTrace::Install();
    const bool traceAll = trace && std::string_view(std::getenv("QV_ALLOC_TRACE")) == "all";
    double last = ThreadSeconds();
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const size_t allocsBefore = BenchAlloc::Count();
        const uint64_t madeBefore = Engine::ObjectsMade();
        const size_t traced = BenchTrace::g_count;
        BenchTrace::g_frame = frame;
        BenchTrace::g_on = trace;
        const double start = ThreadSeconds();
        outside += start - last;
        Engine::Runtime::Frame(kFrame);
        const double end = ThreadSeconds();
        BenchTrace::g_on = false;
        const size_t allocs = BenchAlloc::Count() - allocsBefore;
        times.push_back((end - start) * 1e6);
        allocsTimed += allocs;
        if (Engine::ObjectsMade() == madeBefore) {
            ++result.quietFrames;
            if (allocs > 0) {
                ++result.quietAllocatingFrames;
                result.quietAllocs += static_cast<double>(allocs);
                if (list) {
                    std::fprintf(stderr, "quiet frame %d: %zu allocations\n", frame, allocs);
                }
            }
        } else if (!traceAll) {
            BenchTrace::g_count = traced;
        }
        const int flying = inFlight.Count();
        inFlightSum += flying;
        result.leastInFlight = std::min(result.leastInFlight, flying);
        monstersSum += registry->enemyAmountActive() - 1;
        last = ThreadSeconds();
    }
    if (trace) {
        BenchTrace::Print(40);
    }
    if (Engine::Application::quitRequested()) {
        Fail(result, "the game quit during the timed frames");
        return result;
    }
    result.medianUs = Median(times);
    result.meanUs = std::accumulate(times.begin(), times.end(), 0.0) / kTimedFrames;
    result.worstUs = *std::max_element(times.begin(), times.end());
    result.outsideUs = outside * 1e6 / kTimedFrames;
    result.allocsPerFrame = static_cast<double>(allocsTimed) / kTimedFrames;
    result.meanInFlight = inFlightSum / kTimedFrames;
    result.meanMonsters = monstersSum / kTimedFrames;
    // The crowd keeps its size: every monster the spawners released replaced one that died.
    result.deaths = static_cast<double>(Released() - releasedBefore);
    result.ok = true;
    return result;
}

// Runs the row in a child process and reads its result back through a pipe.
RowResult RunRowInChild(int monsters, int bullets)
{
    return BenchChild::RunRowInChild<RowResult>("qvsquad-bench-scene-", [monsters, bullets](const std::filesystem::path& workDir) {
        std::filesystem::create_directories(workDir / "save");
        return RunRow(monsters, bullets, workDir);
    });
}

void BM_BattleScene(benchmark::State& state)
{
    const int monsters = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    RowResult row;
    for (auto _ : state) {
        row = RunRowInChild(monsters, bullets);
        state.SetIterationTime(row.medianUs * 1e-6);
    }
    if (!row.ok) {
        state.SkipWithError(row.error);
        return;
    }
    state.counters["mean_us"] = row.meanUs;
    state.counters["worst_us"] = row.worstUs;
    state.counters["outside_us"] = row.outsideUs;
    state.counters["allocs/frame"] = row.allocsPerFrame;
    state.counters["quietFrames"] = row.quietFrames;
    state.counters["quietAllocFrames"] = row.quietAllocatingFrames;
    state.counters["quietAllocs"] = row.quietAllocs;
    state.counters["inFlight"] = row.meanInFlight;
    state.counters["leastInFlight"] = row.leastInFlight;
    state.counters["monsters"] = row.meanMonsters;
    state.counters["replaced"] = row.deaths;
    state.counters["skills"] = row.skills;
    state.counters["warmFrames"] = row.warmFrames;
    state.counters["firstSpawnFrame"] = row.firstSpawnFrame;
    state.counters["firstSpawn_us"] = row.firstSpawnUs;
    state.counters["worstFirstSecond_us"] = row.worstFirstSecondUs;
    state.counters["allocsFirst300"] = row.earlyAllocs;
}
// Monsters kept besides the boss, and bullets the heroes keep in flight on average.
BENCHMARK(BM_BattleScene)
    ->ArgNames({"monsters", "bullets"})
    ->Args({60, 300})
    ->Args({200, 300})
    ->Args({500, 300})
    ->Args({60, 100})
    ->Args({60, 1000})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
