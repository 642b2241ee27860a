/*
 * Turns a chapter's forced-drop table into records per stage and releases them during play.
 * InitializeForceStageDrop fills forceStageDrops, PrepareForceStageDrop then writes how many
 * matching drop events the current stage still holds, and CaculateForceStageDrop uses that count
 * at each event to decide whether a forced drop falls. The records live in GameLogicGlobal, and
 * the draws use the run's own generator.
 */
#include "progression/ForceStageDropMgr.h"

#include "battle/stage/RoomScene.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/Log.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"

#include <map>
#include <string>

namespace Game {

void ForceStageDropMgr::InitializeForceStageDrop(int forceStageDropId)
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // Cleared before the id is checked, so a chapter without a forced-drop table does not inherit
    // earlier records.
    g->forceStageDrops.clear();
    if (forceStageDropId <= 0) {
        return;
    }
    // Records made in this initialization by "stage_with_force", as stage and withDropId.
    std::map<std::string, std::pair<int, int>> made;
    ExtraDropMgr::getInstance()->container().DoDrop(
        forceStageDropId,
        [g, &made](ExtraDropTemplate& leaf) {
            // The table may also yield leaves of other types; they are ignored here.
            if (leaf.dropType != ExtraDropInstance::Tp_ForceStageDrop) {
                return;
            }
            const int stageId = leaf.dropParamA;
            const int withDropId = leaf.dropParamB;
            const int forceDropId = leaf.dropParamC;
            if (stageId < 1) {
                Engine::Debug::LogError("ForceStageDrop " + std::to_string(leaf.id) + " stage " +
                    std::to_string(stageId) + " below 1, skipped");
                return;
            }
            const std::string key =
                std::to_string(stageId) + "_" + std::to_string(withDropId) + "_" + std::to_string(forceDropId);
            // Rolling the same stage and drop pair again raises the count of the existing record:
            // stage 3, event 12 and drop 40 rolled twice make one record with forceDropTimes 2.
            if (made.count(key) != 0) {
                // The result of Find can be dereferenced because a key enters made only when its
                // record is stored below.
                for (ForceStageDrop& record : *g->forceStageDrops[static_cast<size_t>(stageId - 1)].Find(withDropId)) {
                    if (record.forceDropId == forceDropId) {
                        record.forceDropTimes = Utility::SaturatingAdd(record.forceDropTimes, 1);
                        break;
                    }
                }
                return;
            }
            made.emplace(key, std::make_pair(stageId, withDropId));
            ForceStageDrop record;
            record.stageId = stageId;
            record.withDropId = withDropId;
            record.forceDropId = forceDropId;
            record.forceDropTimes = 1;
            // Stage n sits at index n - 1, so the list grows to the highest stage seen; stages
            // between stay empty.
            if (g->forceStageDrops.size() < static_cast<size_t>(stageId)) {
                g->forceStageDrops.resize(static_cast<size_t>(stageId));
            }
            auto& stage = g->forceStageDrops[static_cast<size_t>(stageId - 1)];
            if (std::vector<ForceStageDrop>* list = stage.Find(withDropId)) {
                list->push_back(record);
            } else {
                stage.Set(withDropId, {record});
            }
        },
        g->rand.get());
}

void ForceStageDropMgr::PrepareForceStageDrop(const RoomScene& rScene)
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    const ExtraDropContainer& container = ExtraDropMgr::getInstance()->container();
    std::map<int, int> counts;
    // Starts at the current room, so a stage resumed in room 3 does not count rooms 1 and 2. The
    // first number without a room ends the walk.
    for (int r = g->roomCount; rScene.GetRoomCtrl(r) != nullptr; ++r) {
        const RoomEnemyCtrl* monsters = rScene.GetMonsterCtrl(r);
        if (monsters == nullptr) {
            continue;
        }
        const ExtraDropContainer::GatherDropConstParam roomParam(r);
        for (const Engine::Ref<EnemySpawn>& spawnRef : monsters->GetSpawns()) {
            const EnemySpawn* spawn = spawnRef.get();
            const Engine::GameObject* enemy = spawn ? spawn->enemyPrefab.get() : nullptr;
            // Read from the template: nothing is instantiated.
            const EnemyAttack* attack = enemy ? enemy->GetComponentInChildren<EnemyAttack>() : nullptr;
            if (attack == nullptr) {
                continue;
            }
            for (const ExtraDropInfo& point : attack->drop.extraDrops) {
                std::optional<std::vector<ExtraDropContainer::TemplatePtr>> gathered;
                container.GatherDropConst(point.extraId, gathered, &roomParam);
                if (!gathered.has_value()) {
                    continue;
                }
                for (const ExtraDropContainer::TemplatePtr& tmpl : *gathered) {
                    // A spawn stands for several enemies: an enemyAmount of 4 whose drop point
                    // reaches template 12 adds 4 to counts[12].
                    counts[tmpl->id] = Utility::SaturatingAdd(counts[tmpl->id], spawn->enemyAmount);
                }
            }
        }
    }
    // missionCount starts at 1, and stages beyond the list have no forced drops to update.
    if (g->missionCount < 1 || static_cast<size_t>(g->missionCount) > g->forceStageDrops.size()) {
        return;
    }
    for (auto& [withDropId, records] : g->forceStageDrops[static_cast<size_t>(g->missionCount - 1)]) {
        const auto it = counts.find(withDropId);
        for (ForceStageDrop& record : records) {
            // Assigned and not added, so counting again at the next stage start does not pile up.
            record.withDropAmount = it == counts.end() ? 0 : it->second;
        }
    }
}

// Draws from 1 to the events left and lets the drop fall when the draw is at most forceDropTimes.
// The range shrinks with each event: one pending drop over 3 events draws up to 3, then up to 2,
// then up to 1, where it has to fall.
void ForceStageDropMgr::CaculateForceStageDrop(int withDropId, const std::function<void(int)>& dropFunc)
{
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    if (g->missionCount < 1 || static_cast<size_t>(g->missionCount) > g->forceStageDrops.size()) {
        return;
    }
    std::vector<ForceStageDrop>* records = g->forceStageDrops[static_cast<size_t>(g->missionCount - 1)].Find(withDropId);
    if (records == nullptr) {
        return;
    }
    // By index: a forced drop's own roll comes back here for its leaves (no list grows meanwhile).
    for (size_t i = 0; i < records->size(); ++i) {
        // A record with nothing pending is passed over without a draw, so it takes nothing from
        // the run's generator.
        if ((*records)[i].forceDropTimes < 1) {
            continue;
        }
        const int y = g->rand->Range(1, (*records)[i].withDropAmount);
        if ((*records)[i].forceDropTimes >= y) {
            // Lowered before the callback, because the forced drop's own roll may come back to
            // this record and must not release the same drop again.
            --(*records)[i].forceDropTimes;
            if (dropFunc) {
                dropFunc((*records)[i].forceDropId);
            }
        }
        (*records)[i].withDropAmount = Utility::SaturatingSub((*records)[i].withDropAmount, 1);
    }
}

} // namespace Game
