#pragma once
// State shared by the runtime's own source files; not for game code.
#include "engine/DispatchList.h"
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
    int id = 0; // 0 once removed during a pass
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
    std::vector<Component*> dispatch; // every registered component, in creation order
    size_t dispatchHoles = 0;
    uint64_t nextCreationOrder = 1;
    uint64_t objectsMade = 0;
    // Enabled components of active objects waiting for Start, and the started ones by the frame
    // callback their class has (see Runtime::SyncDispatch).
    DispatchList starts;
    DispatchList fixedUpdates;
    DispatchList updates;
    DispatchList lateUpdates;
    DispatchList guis;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Object>> dying; // the graveyard being freed
    std::vector<DelayedDestroy> delayed;
    std::vector<DelayedDestroy> dueScratch;
    std::vector<std::function<void()>> endOfFrame;
    std::vector<std::function<void()>> endOfFrameRunning;
    std::vector<std::unique_ptr<Hook>> hooks; // boxed: a hook may add hooks while it runs
    int hookPasses = 0;
    bool hooksRemoved = false;
    int nextHookId = 1;
    std::vector<std::function<void()>> atShutdown;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    std::deque<PendingLoad> loads;
    // A load tears down and builds; loads asked for meanwhile wait here until it is done.
    bool sceneLoadBusy = false;
    std::deque<std::string> queuedLoads;
};

// A list on the tail of a shared store, given back when it goes: walks that callbacks may nest
// (an activation inside an activation) snapshot what they visit without allocating once warm.
// Read by index, since a nested list may move the store.
template <class T>
class ScratchList {
public:
    explicit ScratchList(std::vector<T>& store) : _store(store), _base(store.size()) {}
    ~ScratchList() { _store.resize(_base); }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    void Add(T value) { _store.push_back(value); }
    size_t size() const { return _store.size() - _base; }
    T operator[](size_t i) const { return _store[_base + i]; }

private:
    std::vector<T>& _store;
    size_t _base;
};

// The components of an object as they are now, for a walk whose callbacks may add or destroy some.
struct ComponentSnapshot : ScratchList<Component*> {
    explicit ComponentSnapshot(const GameObject& go);
};

// Gives a copy's list or name, before it is filled, a kept buffer of a freed object that holds
// `count` when its own is smaller (GameObject.cpp).
void FitCopy(std::vector<std::unique_ptr<Component>>& components, size_t count);
void FitCopy(std::vector<std::unique_ptr<GameObject>>& children, size_t count);
void FitCopy(std::string& name, size_t length);

RuntimeState& State();
SceneData* FindScene(int handle);
SceneData& PersistentScene();
SceneData& ActiveScene();
void EnsureScenes();
// Called where objects are built (Create, Instantiate).
void PlanDestroyRoom();

} // namespace Engine::Internal
