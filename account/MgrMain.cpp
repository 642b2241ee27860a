/*
 * Starts a chapter scene directly, either chapter 1 afresh or the chapter held in the saved pause
 * data. Both methods set the room config path and the seed before they load, and leave a callback
 * in initEnd that sets the seed again. Without a usable chapter or snapshot they return before
 * changing any run state.
 */
#include "account/MgrMain.h"

#include "battle/stage/RoomScene.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/core/QvMain.h"
#include "framework/boot/SceneService.h"
#include "progression/MgrChapter.h"

namespace Game {

QV_REGISTER_TYPE(MgrMain)
QV_REGISTER_METHODS(MgrMain, TestOpen, TestReopen)

void MgrMain::TestOpen()
{
    const MgrChapter::ChapterTemplate* tmpl = MgrChapter::getInstance()->GetChapterTemplate(1);
    // An empty stage list is refused as well, because front() on it would be undefined.
    if (tmpl == nullptr || tmpl->stages.empty()) {
        Engine::Debug::LogError("ChapterTemplate 1 not exist");
        return;
    }
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    RoomScene::RoomSceneConfigPath = tmpl->stages.front().configPath;
    g->chapterId = 1;
    g->missionCount = 0;
    g->roomCount = 0;
    const uint32_t seed = static_cast<uint32_t>(g->rand->Range(1, 1000000));
    g->rand->SetRandSeed(seed);
    // Setting the same seed again makes the draws after this callback independent of how many were
    // made before it.
    g->initEnd = [seed] { GameLogicGlobal::getInstance()->rand->SetRandSeed(seed); };
    // A prefab takes precedence over the named scene; if its path does not load, the named scene
    // is loaded instead.
    if (!tmpl->scenePrefab.empty()) {
        if (const Engine::GameObject* scene = Engine::Resources::LoadTemplate(tmpl->scenePrefab)) {
            Engine::Instantiate(scene);
            return;
        }
    }
    Engine::SceneManager::LoadSceneAsync(tmpl->sceneName);
}

void MgrMain::TestReopen()
{
    const std::optional<MgrChapter::ChapterPauseData> data = MgrChapter::LoadChapterPauseData();
    if (!data.has_value()) {
        return;
    }
    const MgrChapter::ChapterTemplate* tmpl = MgrChapter::getInstance()->GetChapterTemplate(data->chapterId);
    if (tmpl == nullptr) {
        return;
    }
    // Has to come before the seed is read below, since that reading is meant to keep the state the
    // snapshot restores.
    MgrChapter::ApplyChapterPauseData(*data);
    GameLogicGlobal* g = GameLogicGlobal::getInstance();
    // The number of completed stages serves as the index of the next: with 2 completed, index 2 is
    // the third stage. It must be below the number of stages, as operator[] does not check.
    RoomScene::RoomSceneConfigPath = tmpl->stages[static_cast<size_t>(data->missionCompleteAmount)].configPath;
    // The stage is built from its own seed; the run generator goes on from the snapshot's state.
    const uint32_t kept = g->rand->randSeed();
    g->rand->SetRandSeed(data->missionRandSeed);
    g->initEnd = [kept] { GameLogicGlobal::getInstance()->rand->SetRandSeed(kept); };
    QV::QvMain::Get<QV::SceneService>().LoadSceneAsync(tmpl->sceneName);
}

} // namespace Game
