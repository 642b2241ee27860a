/*
 * Turns a stage path into a chain of placed rooms, all while the scene wakes. Set-up tells a new
 * stage from a resumed one by whether GameLogicGlobal holds an initEnd callback, then draws stage
 * bits, picks a configuration, places rooms with their enemies and hands out drop generators.
 * These steps share the run generator, reseeded from missionRandSeed, so adding, dropping or
 * reordering a draw changes what later steps get. The generator's earlier state is put back
 * afterwards. Start launches the enemy controllers, or shows an alert when the configuration has
 * too few rooms.
 */
#include "battle/stage/RoomScene.h"

#include "account/MgrLog.h"
#include "battle/join/MissionRandJoinMgr.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/room/RoomDoor.h"
#include "battle/solo/RoomSoloStage.h"
#include "battle/stage/RandRoomSceneConfig.h"
#include "battle/stage/RoomSceneCustomConfig.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/KeptAllocator.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/pathfinding/PathFinder.h"
#include "framework/boot/SceneService.h"
#include "framework/config/GameDate.h"
#include "framework/config/ResLoader.h"
#include "framework/container/Int32.h"
#include "framework/container/OrderedSet.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/StageAlert.h"
#include "hero/squad/PlayerController.h"
#include "progression/ForceStageDropMgr.h"
#include "progression/MgrChapter.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace Game {

QV_REGISTER_TYPE(RoomScene)

namespace {

std::string Describe(const Engine::Vector3& v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

// The first entry with the key wins; a missing table or an unknown key gives 0, which means no
// enhancement.
int EnhanceOf(const std::optional<std::vector<RoomScene::RoomEnhanceInfo>>& table, const std::string& key)
{
    if (!table) {
        return 0;
    }
    for (const RoomScene::RoomEnhanceInfo& info : *table) {
        if (info.key == key) {
            return info.enhanceValue;
        }
    }
    return 0;
}

// The next stages a stage configuration names, over all its alternatives.
std::vector<std::string> NextStagesOf(const Engine::Json& doc)
{
    std::vector<std::string> next;
    // Entries of another shape are skipped without a report, and duplicates are kept. Two
    // alternatives naming s2 and s3 give {s2, s3}.
    const auto collect = [&next](const Engine::Json& config) {
        if (!config.is_object() || !config.contains("customConfigs") || !config["customConfigs"].is_array()) {
            return;
        }
        for (const Engine::Json& entry : config["customConfigs"]) {
            if (entry.is_object() && entry.contains("configValue") && entry["configValue"].is_string()) {
                next.push_back(entry["configValue"].get<std::string>());
            }
        }
    };
    if (doc.is_object() && doc.contains("rand") && doc["rand"].is_array()) {
        for (const Engine::Json& alternative : doc["rand"]) {
            collect(alternative);
        }
    } else {
        collect(doc);
    }
    return next;
}

// A chain of next stages that comes back to a stage already in it replays its stages for ever.
// Returns the stage the chain comes back to, or empty; unreadable stages are refused when they load.
std::string FindStageCycle(const std::string& path, const Engine::Json& doc)
{
    // Depth-first walk without recursion. chain and pending grow and shrink together:
    // pending.back() holds the next stages not yet tried for chain.back(). For A to B to A, B is
    // loaded and pushed, then its next stage A is found in the chain and returned.
    std::vector<std::string> chain{path};
    Utility::OrderedSet<std::string> finished;
    std::vector<std::vector<std::string>> pending{NextStagesOf(doc)};
    while (!pending.empty()) {
        if (pending.back().empty()) {
            finished.Add(chain.back());
            chain.pop_back();
            pending.pop_back();
            continue;
        }
        const std::string next = pending.back().back();
        pending.back().pop_back();
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
            return next;
        }
        // A stage reached by two routes is no cycle. Once all its next stages have been walked it
        // is skipped, which also saves loading it again.
        if (finished.Contains(next)) {
            continue;
        }
        const std::optional<std::string> text = ResLoader::TryLoadJsonTemplate(next);
        // A template that cannot be loaded becomes a null document and one that cannot be parsed
        // gets an empty list; either way the branch ends here.
        const Engine::Json nextDoc = text ? Engine::ParseJson(*text) : Engine::Json();
        chain.push_back(next);
        pending.push_back(nextDoc.is_discarded() ? std::vector<std::string>{} : NextStagesOf(nextDoc));
    }
    return std::string();
}

} // namespace

void RoomScene::Awake() { _setUpStage(); }

void RoomScene::Start()
{
    if (_shortRoomList) {
        _showShortStageAlert();
        return;
    }
    // Rooms a resumed run has already passed stay unstarted. With roomCount 3, indexes 0 and 1 are
    // skipped and index 2, room 3, is the first to start.
    const int roomCount = GameLogicGlobal::getInstance()->roomCount;
    for (size_t i = 0; i < _monsters.size(); ++i) {
        RoomEnemyCtrl* monsters = _monsters[i].get();
        if (monsters != nullptr && static_cast<int>(i) >= roomCount - 1) {
            monsters->RoomStart();
        }
    }
}

RoomCtrl* RoomScene::GetRoomCtrl(int roomId) const
{
    // The lower bound matters: room 0 would pass the size test and then index with 0 - 1 wrapped
    // to a huge value.
    if (roomId < 1 || static_cast<size_t>(roomId) > _rooms.size()) {
        return nullptr;
    }
    return _rooms[static_cast<size_t>(roomId - 1)].get();
}

RoomEnemyCtrl* RoomScene::GetMonsterCtrl(int roomId) const
{
    if (roomId < 1 || static_cast<size_t>(roomId) > _monsters.size()) {
        return nullptr;
    }
    return _monsters[static_cast<size_t>(roomId - 1)].get();
}

std::string RoomScene::GetRoomPrefabName(int roomId) const
{
    const RoomCtrl* room = GetRoomCtrl(roomId);
    return room != nullptr ? room->gameObject()->name() : std::string();
}

std::string RoomScene::GetMonsterPrefabName(int roomId) const
{
    const RoomEnemyCtrl* monsters = GetMonsterCtrl(roomId);
    return monsters != nullptr ? monsters->gameObject()->name() : std::string();
}

// Returns false so that a caller can report and leave in one statement. Callers must still stop by
// themselves, since the set-up goes on if they ignore the result.
bool RoomScene::_fatal(const std::string& message)
{
    QV::QvMain::QuitGame(message);
    return false;
}

bool RoomScene::_setUpStage()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // The groups point into roomTmpls, so that vector must not change until the rooms are built.
    // Templates without a room are left out, and their tag may then be missing from the map.
    GroupMap groups;
    for (const RoomTemplate& tmpl : roomTmpls) {
        if (const RoomCtrl* room = tmpl.room.get()) {
            groups[room->roomGroupTag].push_back(&tmpl);
        }
    }
    // Emptied before any step that can fail, so a set-up that stops early does not leave its path
    // behind for the next scene.
    const std::optional<std::string> path = RoomSceneConfigPath;
    RoomSceneConfigPath.reset();

    // A stale override of the previous stage must not decide these rooms.
    g.SetActiveRand(nullptr);
    // The set-up's draws never show in the run generator, however the set-up ends.
    struct RestoreRand {
        GameRandom& rand;
        const uint32_t state;
        bool armed = true;
        ~RestoreRand()
        {
            // Covers the early returns. The normal path restores the seed itself and disarms this.
            if (armed) {
                rand.SetRandSeed(state);
            }
        }
    } restore{*g.rand, g.rand->randSeed()};
    // The run's own seed has to be in restore by now; from here the generator follows the stage's
    // sequence.
    g.rand->SetRandSeed(g.missionRandSeed);

    // A pending initEnd marks a resume. It is emptied once used, so the following stage counts as
    // new.
    const bool newStage = !g.initEnd;
    // A solo trial's stage is no stage of the chapter: its progress and its analytics stay as
    // they were.
    const bool solo = RoomSoloStage::IsSoloScene();
    // Reported before missionCount is raised below: completion names the stage just left, and the
    // start log further down the one being entered.
    if (newStage && !solo) {
        MgrLog::LogChapterRoomComplete(g.chapterId, g.missionCount, 0);
        MgrChapter::getInstance()->SetChapterMissionComplete(g.chapterId, g.missionCount);
    }
    if (newStage) {
        g.roomCount = 1;
        g.missionCount = Utility::WrapAdd(g.missionCount, 1);
        // 0 means no alternative has been chosen yet, which makes _loadConfig draw one.
        g.missionConfigIndex = 0;
        // The previous stage's rooms join the run-wide list here, before the per-stage list is
        // cleared below. _randRoom then still treats them as used.
        for (const std::string& name : g.missionRoomPrefabAppears) {
            g.roomPrefabAppears.Add(name);
        }
        // Bits spent by the previous stage are charged to the run's budget only on moving on, so
        // resuming a stage does not charge them twice. A budget count of 1 plus 1 spent in the
        // stage becomes 2.
        for (const auto& [bitId, count] : g.missionStageBits) {
            if (auto* budget = g.stageBits.Find(bitId)) {
                budget->count = Utility::WrapAdd(budget->count, count.count);
            }
        }
        // Drawn from the generator seeded with the previous missionRandSeed, so each stage's seed
        // follows from the one before and not from what the run generator did during the fight.
        const uint32_t seed = g.rand->GameRandSeed();
        g.rand->SetRandSeed(seed);
        g.missionRandSeed = seed;
        if (!solo) {
            MgrLog::LogChapterRoomStart(g.chapterId, g.missionCount);
        }
    }
    // A resume whose snapshot kept the stage's bits keeps them; everything else draws anew.
    const bool keepBits = !newStage && g.missionStageBitsKept;
    g.missionStageBitsKept = false;
    g.missionRoomPrefabAppears.Clear();
    if (!keepBits) {
        g.missionStageBits.Clear();
    }
    _drawStageBits(keepBits);

    if (!path || path->empty()) {
        return _fatal("RoomScene no stage configuration to build");
    }
    if (!_loadConfig(*path)) {
        return false;
    }
    // Seeded again so that the room draws do not depend on how many draws came before. A resume
    // with kept bits and a stored alternative skips draws that the first set-up made.
    g.rand->SetRandSeed(g.missionRandSeed);
    RoomSceneCustomConfig::getInstance()->SetCustomConfig(*_config.customConfigs);
    PlayerController* squad = PlayerController::getInstance();
    // Starting point for a new stage; on a resume _buildRooms moves the squad on to the exit of
    // the last room passed.
    if (squad != nullptr) {
        squad->transform()->SetPosition(_config.playerBornPosition);
    }
    _applyEnhance();
    Engine::Debug::Log("RoomScene stage " + std::to_string(g.missionCount) + " config " + *path + " alternative " +
        std::to_string(g.missionConfigIndex) + ", " + std::to_string(_config.roomList.size()) + " rooms" +
        (newStage ? "" : ", resumed at room " + std::to_string(g.roomCount)));

    // A resumed run can stand beyond the end of the configured list, for example at room 5 with 4
    // slots. Nothing is built then, and restore puts the seed back.
    if (_config.roomList.size() < static_cast<size_t>(std::max(g.roomCount, 0))) {
        // The scene's canvas comes after this object: the alert is shown from Start.
        _shortRoomList = true;
        return false;
    }
    bool fatal = false;
    _buildRooms(groups, newStage, fatal);
    if (fatal) {
        return false;
    }
    // Joins draw their generators before the spawners and the room drops.
    MissionRandJoinMgr::LogicBeganIfAny();
    // One generator per spawner and per room, drawn once all of them exist.
    _seedDrops();
    ForceStageDropMgr::PrepareForceStageDrop(*this);
    // Restored before the callbacks below, not by the destructor: a rollback at the end of the
    // function would undo any draws they make on the run generator.
    g.rand->SetRandSeed(restore.state);
    restore.armed = false;
    g.gameTimeTick = Utility::GameDate::GetUnixTime();
    if (!newStage) {
        // Moved out and cleared before the call, so the callback already sees an empty initEnd,
        // and one it might set itself is not wiped afterwards.
        const std::function<void()> initEnd = std::move(g.initEnd);
        g.initEnd = nullptr;
        initEnd();
    } else if (squad != nullptr) {
        squad->SetStageBegin();
    }
    // The scan comes after the rooms have been placed, since it could not take in geometry that is
    // not there yet.
    if (Engine::PathFinder* finder = Engine::PathFinder::active()) {
        finder->Scan();
    }
    return true;
}

void RoomScene::_drawStageBits(bool keepBits)
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Cleared first, so an unknown chapter, a stage number outside the chapter or a negative
    // bitStyle leaves the stage with no bits. RandConfig tests its conditions against this mask,
    // so it must be complete before the configuration is loaded.
    g.missionStageBit = 0;
    const MgrChapter::ChapterTemplate* chapter = MgrChapter::getInstance()->GetChapterTemplate(g.chapterId);
    if (chapter == nullptr || g.missionCount < 1 || g.missionCount > chapter->stageCount()) {
        return;
    }
    const int bitStyle = chapter->stages[static_cast<size_t>(g.missionCount - 1)].bitStyle;
    if (bitStyle < 0) {
        return;
    }
    // Stops at bit 30 because 31 is the sign bit of a 32-bit int, and negative styles were refused
    // above.
    for (int bit = 0; bit <= 30; ++bit) {
        if ((bitStyle & (1 << bit)) == 0) {
            continue;
        }
        // Bit ids count from 1: bit 2, mask 4, has id 3.
        const int bitId = bit + 1;
        const MgrChapter::ChapterTemplate::StageBitLimit* limit = nullptr;
        for (const auto& candidate : chapter->stageBitLimits) {
            if (candidate.bitId == bitId) {
                limit = &candidate;
                break;
            }
        }
        // A bit without a limit in the chapter is on whenever the stage offers it, and spends no
        // draw.
        bool on = limit == nullptr;
        if (limit != nullptr && keepBits) {
            // The resumed stage had this bit on exactly when it counted it.
            on = g.missionStageBits.Contains(bitId);
        } else if (limit != nullptr) {
            auto* budget = g.stageBits.Find(bitId);
            // The budget is created the first time the run meets the bit. Its random extra is
            // drawn once and then stays fixed for later stages.
            if (budget == nullptr) {
                MgrChapter::ChapterTemplate::StageBitCount created;
                created.bitId = bitId;
                created.countLimit = Utility::WrapAdd(limit->countLimit, g.rand->Range(0, limit->countLimitRand));
                created.count = 0;
                g.stageBits.Set(bitId, created);
                budget = g.stageBits.Find(bitId);
            }
            // Counts the stages that can still use the bit: this one, plus those after it.
            // missionCount counts from 1, so as an index it already points at the next stage.
            int later = 1;
            for (int s = g.missionCount; s < chapter->stageCount(); ++s) {
                if ((chapter->stages[static_cast<size_t>(s)].bitStyle & (1 << bit)) != 0) {
                    ++later;
                }
            }
            // Spreads what is left of the budget over the remaining chances. With 1 left and 3
            // chances, a draw of 1 turns the bit on while 2 or 3 leaves it off; once the budget
            // covers all the chances, every draw succeeds. The subtraction is done in 64 bits so
            // that it cannot overflow.
            const int draw = g.rand->Range(1, later);
            if (static_cast<int64_t>(budget->countLimit) - budget->count >= draw) {
                on = true;
                // The use is noted for this stage alone; the run's budget is charged when the next
                // stage begins. The entry also tells a resume that the bit was on.
                MgrChapter::ChapterTemplate::StageBitCount* used = g.missionStageBits.Find(bitId);
                if (used == nullptr) {
                    MgrChapter::ChapterTemplate::StageBitCount fresh;
                    fresh.bitId = bitId;
                    g.missionStageBits.Set(bitId, fresh);
                    used = g.missionStageBits.Find(bitId);
                }
                used->count = Utility::WrapAdd(used->count, 1);
            }
        }
        if (on) {
            g.missionStageBit |= 1 << bit;
        }
    }
}

bool RoomScene::_loadConfig(const std::string& path)
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const Engine::Json doc = Engine::ParseJson(ResLoader::LoadJsonTemplate(path));
    if (doc.is_discarded() || !doc.is_object()) {
        return _fatal("RoomScene stage configuration " + path + " unreadable");
    }
    // Checked over all alternatives before one is picked, so a looping alternative stops the stage
    // even when the draw would have passed it by.
    if (const std::string cycle = FindStageCycle(path, doc); !cycle.empty()) {
        return _fatal("RoomScene stage configuration " + path + " broken: next stages come back to " + cycle);
    }
    // Reading a field of the wrong type throws; the catch turns that into a fatal message naming
    // the file.
    try {
        if (doc.contains("rand")) {
            RandRoomSceneConfig list = doc.get<RandRoomSceneConfig>();
            std::vector<RoomSceneConfig> alternatives = list.rand.value_or(std::vector<RoomSceneConfig>{});
            if (alternatives.empty()) {
                return _fatal("RoomScene stage configuration " + path + " offers no alternative");
            }
            // A resume takes the stored alternative again without drawing. The index counts from 1
            // and is capped at the list's size: index 4 with 3 alternatives takes the third.
            if (g.missionConfigIndex >= 1) {
                const size_t at = std::min(static_cast<size_t>(g.missionConfigIndex), alternatives.size());
                _config = alternatives[at - 1];
            } else {
                const ConfigPick pick = RandConfig(alternatives);
                if (pick.config == nullptr) {
                    return _fatal("RoomScene stage configuration " + path + " has no eligible alternative");
                }
                // Copied, because pick.config points into the local list, which ends with this
                // block.
                _config = *pick.config;
                g.missionConfigIndex = pick.index;
            }
        } else {
            _config = doc.get<RoomSceneConfig>();
            g.missionConfigIndex = 0;
        }
    } catch (const std::exception& e) {
        return _fatal("RoomScene stage configuration " + path + " broken: " + e.what());
    }
    // Only the chosen configuration is validated, not the other alternatives of the file.
    const std::string problem = _config.Validate();
    if (!problem.empty()) {
        return _fatal("RoomScene stage configuration " + path + " broken: " + problem);
    }
    return true;
}

RoomScene::ConfigPick RoomScene::RandConfig(std::vector<RoomSceneConfig>& alternatives)
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const MgrChapter::ChapterTemplate* chapter = MgrChapter::getInstance()->GetChapterTemplate(g.chapterId);
    // One pass without knowing the total weight: each eligible alternative replaces the current
    // pick with its weight over the sum so far. With weights 2 and 3, the first is taken without a
    // draw, then the second takes over on a draw of 1 to 3 out of 5. Alternatives that are not
    // eligible spend no draw.
    ConfigPick pick;
    int weightSum = 0;
    for (size_t i = 0; i < alternatives.size(); ++i) {
        RoomSceneConfig& alternative = alternatives[i];
        bool eligible = true;
        for (const RoomSceneConfig::AppearCondition& condition :
            alternative.appearConditions.value_or(std::vector<RoomSceneConfig::AppearCondition>{})) {
            if (!condition.IsMatch(g.missionStageBit)) {
                eligible = false;
                break;
            }
        }
        for (const auto& appear : alternative.roomAppears.value_or(std::vector<MgrChapter::ChapterTemplate::RoomAppearCount>{})) {
            if (!eligible) {
                break;
            }
            const auto* counted = g.roomAppears.Find(appear.appearId);
            // An id without a limit in the chapter keeps 0, so any positive count for it rules the
            // alternative out. If the chapter lists an id twice, the last entry decides.
            int limit = 0;
            if (chapter != nullptr) {
                for (const auto& candidate : chapter->roomAppearLimits) {
                    if (candidate.appearId == appear.appearId) {
                        limit = candidate.countLimit;
                    }
                }
            }
            // Reaching the limit exactly is allowed. With limit 3 and a count of 1, the
            // alternative stays while 2 are counted, giving 3, and drops out at 3, giving 4.
            if (static_cast<int64_t>(counted ? counted->count : 0) + appear.count > limit) {
                eligible = false;
            }
        }
        if (!eligible) {
            continue;
        }
        alternative.appearWeight = std::max(1, alternative.appearWeight);
        weightSum = Utility::WrapAdd(weightSum, alternative.appearWeight);
        if (pick.config == nullptr || g.rand->Range(1, weightSum) <= alternative.appearWeight) {
            pick.config = &alternative;
            pick.index = static_cast<int>(i) + 1;
        }
    }
    return pick;
}

void RoomScene::_applyEnhance()
{
    // A readable file replaces all three tables together, so a table it leaves out counts as 0 and
    // does not fall back to the component's. An unreadable file is logged and the component's
    // tables stay in use.
    if (!roomEnhanceConfigPath.empty()) {
        const Engine::Json doc = Engine::ParseJson(ResLoader::LoadJsonTemplate(roomEnhanceConfigPath));
        if (!doc.is_discarded() && doc.is_object()) {
            _roomEnhanceCfg = doc.get<RoomEnahanceConfig>();
        } else {
            Engine::Debug::LogError("RoomScene enhancement table " + roomEnhanceConfigPath + " unreadable");
        }
    }
    const bool fromFile = _roomEnhanceCfg.has_value();
    GameGlobalParam* global = GameGlobalParam::getInstance();
    // Written for every stage, zeros included, so that values of the previous stage do not linger.
    // This happens before the rooms and enemies are created.
    global->monsterHpEnhance =
        EnhanceOf(fromFile ? _roomEnhanceCfg->monsterHpEnhance : monsterHpEnhance, _config.enhanceMonsterHpTag);
    global->monsterDamageEnhance = EnhanceOf(
        fromFile ? _roomEnhanceCfg->monsterDamageEnhance : monsterDamageEnhance, _config.enhanceMonsterDamageTag);
    global->trapDamageEnhance =
        EnhanceOf(fromFile ? _roomEnhanceCfg->trapDamageEnhance : trapDamageEnhance, _config.enhanceTrapDamageTag);
}

void RoomScene::_buildRooms(const GroupMap& groups, bool newStage, bool& fatal)
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const size_t slots = _config.roomList.size();
    // Both lists get a slot per room up front, so index and room number stay in step even where a
    // room has no enemies.
    _rooms.assign(slots, Engine::Ref<RoomCtrl>());
    _monsters.assign(slots, Engine::Ref<RoomEnemyCtrl>());
    PlayerController* squad = PlayerController::getInstance();
    Engine::Vector3 pos = _config.firstRoomPosition;
    for (size_t i = 0; i < slots; ++i) {
        const int seq = static_cast<int>(i) + 1;
        const RoomSceneConfig::RoomConfig& slot = _config.roomList[i];
        const RoomTemplate* tmpl = _randRoom(groups, slot, fatal);
        if (fatal) {
            return;
        }
        const RoomCtrl* tmplRoom = tmpl->room.get();
        // pos holds the previous room's exit here. Shifting it by origin minus entry puts the
        // entry door on that exit: with the exit at x 10, the template at 0 and its entry at -4,
        // the room goes to 14 and its entry lands on 10. Without an entry node the room's origin
        // goes there instead.
        if (i > 0) {
            const Engine::GameObject* entry = tmplRoom->inDoorNode.get();
            const Engine::Vector3 origin = tmplRoom->transform()->position();
            pos = pos + (origin - (entry != nullptr ? entry->transform()->position() : origin));
        }
        // Set ahead of Instantiate so that code waking inside it can read the number; roomSeqId is
        // filled in afterwards.
        MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, seq);
        Engine::GameObject* made = Engine::Instantiate(tmplRoom->gameObject(), pos, Engine::Math::Identity());
        RoomCtrl* room = made != nullptr ? made->GetComponent<RoomCtrl>() : nullptr;
        if (room == nullptr) {
            fatal = true;
            _fatal("RoomScene room " + tmplRoom->gameObject()->name() + " could not be created");
            return;
        }
        room->roomSeqId = seq;
        _rooms[i] = room;
        // Counted for new stages only: a resume builds the same stage again and would count its
        // rooms twice.
        if (newStage && room->roomAppearId > 0) {
            if (auto* counted = g.roomAppears.Find(room->roomAppearId)) {
                counted->count = Utility::WrapAdd(counted->count, 1);
            } else {
                MgrChapter::ChapterTemplate::RoomAppearCount fresh;
                fresh.appearId = room->roomAppearId;
                fresh.count = 1;
                g.roomAppears.Set(room->roomAppearId, fresh);
            }
        }
        // Added at once, under the template's name, so that the following slots already see this
        // room as used.
        g.missionRoomPrefabAppears.Add(tmplRoom->gameObject()->name());
        if (i > 0) {
            RoomCtrl* previous = _rooms[i - 1].get();
            room->prevRoom = previous;
            previous->nextRoom = room;
        }
        // Enemies share the room's position and are woken before the room itself. Without a
        // matching template the slot stays empty and the room has no enemies.
        if (const RoomEnemyCtrl* enemyTmpl = _randRoomEnemy(*tmpl, slot)) {
            Engine::GameObject* enemies = Engine::Instantiate(enemyTmpl->gameObject(), pos, Engine::Math::Identity());
            if (RoomEnemyCtrl* ctrl = enemies != nullptr ? enemies->GetComponent<RoomEnemyCtrl>() : nullptr) {
                _monsters[i] = ctrl;
                ctrl->RoomAwake();
            }
        }
        room->enemyCtrl = _monsters[i];
        const RoomDoor* exit = room->outDoor.get();
        // On a resume the squad hops over the exits of the rooms already passed. With roomCount 3
        // it is set at the exit of room 1, then room 2, where room 3 begins.
        if (squad != nullptr && exit != nullptr && seq < g.roomCount) {
            squad->transform()->SetPosition(exit->transform()->position());
        }
        Engine::Debug::Log("RoomScene room " + std::to_string(seq) + " " + tmplRoom->gameObject()->name() + " at " +
            Describe(pos) + (i > 0 ? ", entry on the exit of room " + std::to_string(seq - 1) : std::string()) +
            ", enemies " + (_monsters[i] ? _monsters[i]->gameObject()->name() : std::string("none")));
        // Without an exit pos stays at this room's origin, and the next room is joined there.
        if (exit != nullptr) {
            pos = exit->transform()->position();
        }
        // Last, when the number, the previous room and the enemy controller are in place. nextRoom
        // is still empty and is linked when the following slot is built.
        room->DoAwake();
    }
}

// Keeps two running picks, one among rooms not yet seen in this run and one among those already
// used. The nth candidate of a kind replaces its pick when a draw from 1 to n gives 1, which gives
// all of them an equal chance. A tag without a group is fatal even if other tags have rooms, and a
// tag listed twice enters its rooms twice.
const RoomScene::RoomTemplate* RoomScene::_randRoom(
    const GroupMap& groups, const RoomSceneConfig::RoomConfig& slot, bool& fatal) const
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const RoomTemplate* freshPick = nullptr;
    const RoomTemplate* usedPick = nullptr;
    int freshCount = 0;
    int usedCount = 0;
    for (const std::string& tag : slot.roomGroupTags.value_or(std::vector<std::string>{})) {
        const auto group = groups.find(tag);
        if (group == groups.end()) {
            fatal = true;
            _fatal("RoomScene _randRoom group " + tag + " not exist");
            return nullptr;
        }
        for (const RoomTemplate* candidate : group->second) {
            const std::string& name = candidate->room->gameObject()->name();
            if (g.roomPrefabAppears.Contains(name) || g.missionRoomPrefabAppears.Contains(name)) {
                Engine::Debug::Log("RoomScene _randRoom group " + tag + " used " + name);
                // Used rooms spend draws as well, even when a fresh one wins in the end, so this
                // branch affects every later draw of the stage.
                ++usedCount;
                if (usedCount == 1 || g.rand->Range(1, usedCount) == 1) {
                    usedPick = candidate;
                }
            } else {
                ++freshCount;
                if (freshCount == 1 || g.rand->Range(1, freshCount) == 1) {
                    freshPick = candidate;
                }
            }
        }
    }
    // A repeat is accepted only when no candidate is fresh.
    const RoomTemplate* pick = freshPick != nullptr ? freshPick : usedPick;
    if (pick == nullptr) {
        fatal = true;
        _fatal("RoomScene _randRoom result null");
    }
    return pick;
}

const RoomEnemyCtrl* RoomScene::_randRoomEnemy(const RoomTemplate& tmpl, const RoomSceneConfig::RoomConfig& slot) const
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // A tag on the slot overrides the stage's tag, even when it is an empty string.
    const std::string& tag = slot.roomMonsterGroupTag ? *slot.roomMonsterGroupTag : _config.monsterGroupTag;
    const RoomEnemyCtrl* pick = nullptr;
    int matches = 0;
    for (const Engine::Ref<RoomEnemyCtrl>& candidate : tmpl.monsterTmpls) {
        const RoomEnemyCtrl* ctrl = candidate.get();
        if (ctrl == nullptr || ctrl->monsterGroupTag != tag) {
            continue;
        }
        // Every match spends one draw, the first included.
        if (g.rand->Range(0, matches) == 0) {
            pick = ctrl;
        }
        ++matches;
    }
    return pick;
}

void RoomScene::_showShortStageAlert()
{
    // The callback captures nothing of this object, so it does not depend on the scene still being
    // there when the button is pressed.
    StageAlert::ShowAlert("VersionChapterTitle", "VersionChapterDesc", [] {
        MgrChapter::ClearChapterPauseData();
        QV::QvMain::Get<QV::SceneService>().LoadSceneAsync("MainScene");
    });
}

void RoomScene::_seedDrops()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Spawners draw in room order, then the rooms below. Empty references spend no draw, so adding
    // or moving a spawner changes the generators of all that follow.
    for (const Engine::Ref<RoomEnemyCtrl>& monsters : _monsters) {
        const RoomEnemyCtrl* ctrl = monsters.get();
        if (ctrl == nullptr) {
            continue;
        }
        for (const Engine::Ref<EnemySpawn>& spawnRef : ctrl->GetSpawns()) {
            EnemySpawn* spawn = spawnRef.get();
            if (spawn == nullptr) {
                continue;
            }
            auto spawnRand = std::make_shared<GameRandom>(g.rand->CreateSubRand());
            // The callback shares ownership of the generator, which therefore lives as long as the
            // callback. Enemies take their generators from it as they appear, so the order among
            // one spawner's enemies matters, but not what other spawners do meanwhile.
            spawn->onEnemyAppear = [spawnRand](Engine::GameObject* enemy) {
                if (enemy == nullptr) {
                    return;
                }
                // The monster brain's drops first, then the boss brain's, each from this spawner's generator.
                if (EnemyAttack* attack = enemy->GetComponentInChildren<EnemyAttack>()) {
                    attack->drop.subRand = Engine::MakeKept<GameRandom>(spawnRand->CreateSubRand());
                }
                if (EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>()) {
                    boss->drop.subRand = Engine::MakeKept<GameRandom>(spawnRand->CreateSubRand());
                }
            };
        }
    }
    for (const Engine::Ref<RoomCtrl>& roomRef : _rooms) {
        if (RoomCtrl* room = roomRef.get()) {
            room->drops.subRand = std::make_shared<GameRandom>(g.rand->CreateSubRand());
        }
    }
}

} // namespace Game
