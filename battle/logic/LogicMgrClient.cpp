/*
 * Connects the engine's scene callbacks to battle state that outlives the scene. Awake arms an
 * unload handler, FixedUpdate advances LogicMgr by the step's milliseconds, and the handler then
 * empties singletons and pools so that this scene's entries do not reach the next one.
 */
#include "battle/logic/LogicMgrClient.h"

#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/mission/MissionManager.h"
#include "engine/Log.h"
#include "engine/anim/AnimationInstancingManager.h"
#include "engine/Time.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/core/GameSingleton.h"
#include "framework/timer/GameTimer.h"
#include "framework/pool/utility/GamePool.h"

#include <memory>

namespace Game {

QV_REGISTER_TYPE(LogicMgrClient)

void LogicMgrClient::Awake()
{
    // One-shot: the handler removes itself after its first run.
    auto subscription = std::make_shared<Engine::Event<Engine::Scene>::Id>(0);
    *subscription = Engine::SceneManager::sceneUnloaded().Add([subscription](Engine::Scene scene) {
        // The id exists only once Add has returned, so the lambda reads it through the shared
        // pointer; the 0 is a placeholder until then.
        Engine::SceneManager::sceneUnloaded().Remove(*subscription);
        _onSceneUnload(scene);
    });
    Engine::Debug::Log("LogicMgrClient Scene Awake");
}

void LogicMgrClient::FixedUpdate()
{
    // Whole milliseconds of the step, kept as an integer by the engine.
    LogicMgr::getInstance()->DoFixedUpdate(Engine::Time::fixedDeltaMs());
}

void LogicMgrClient::_onSceneUnload(Engine::Scene)
{
    GameSingleton::Clear();
    Engine::AnimationInstancingManager::Clear();
    // The process-wide timer instance, not the run's: nothing schedules on it.
    Utility::Singleton<GameTimer>::getInstance()->ClearAll();
    // Mission objects schedule their condition checks and delays on this timer.
    GameLogicGlobal::getInstance()->timer.ClearOnSceneUnload();
    // RoomSeqId reads 0 again, so objects created before the next SetParam belong to no room.
    MissionAwakeParam::getInstance()->Clear();
    Mission::MissionManager::getInstance()->Clear();
    Utility::GamePool::Clear();
    Utility::GameObjectPool::Clear();
    GameGlobalParam* global = GameGlobalParam::getInstance();
    global->ReplaceActiveRoomParams(nullptr);
    global->ClearDeactiveRoomParams();
    Engine::Debug::Log("LogicMgrClient Scene Unloaded");
}

} // namespace Game
