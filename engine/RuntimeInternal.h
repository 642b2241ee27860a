#pragma once
// State shared by the runtime's own source files; not for game code.
#include "engine/Runtime.h"
#include "engine/Scene.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Internal {

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct PendingLoad {
    std::string name;
    AsyncOperationPtr operation;
    int frames = 0;
};

struct Hook {
    int id = 0;
    HookPhase phase = HookPhase::FrameStart;
    std::function<void()> fn;
};

struct DelayedDestroy {
    ObjectId id;
    double due = 0.0;
};

struct RuntimeState {
    Runtime::Settings settings;
    bool initialized = false;
    std::vector<std::unique_ptr<SceneData>> scenes; // [0] is the persistent scene
    int activeScene = 0;
    int nextSceneHandle = 1;
    std::vector<Component*> dispatch;
    size_t dispatchHoles = 0;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<DelayedDestroy> delayed;
    std::vector<std::function<void()>> endOfFrame;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    std::deque<PendingLoad> loads;
};

RuntimeState& State();
SceneData* FindScene(int handle);
SceneData& PersistentScene();
SceneData& ActiveScene();
void EnsureScenes();

} // namespace Engine::Internal
