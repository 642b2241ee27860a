#pragma once
// Scenes: a named set of root objects loaded from "Scenes/<name>.scene" under the assets folder.
// Loads are single-mode: the new scene replaces every scene but the persistent one.
#include "engine/AsyncOperation.h"
#include "engine/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    int handle() const { return _handle; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    int _handle = 0;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static Scene GetActiveScene();
    // Holds the objects kept across scene loads.
    static Scene persistentScene();
    static bool Exists(std::string_view name);

    // Replaces the loaded scene at once. Order: the old scene's objects are disabled and destroyed,
    // sceneUnloaded runs, the new objects are created (Awake, OnEnable), then sceneLoaded runs;
    // Start comes before the new scene's first frame update.
    static void LoadScene(std::string_view name);
    // Advances over frames; progress holds at 0.9 until activation is allowed, then the load runs
    // as LoadScene does, the operation is done and its completion callbacks run.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();

    // For the frame loop.
    static void ProcessAsyncLoads();

private:
    // False when the scene could not be loaded, or waits for the load under way.
    static bool LoadNow(std::string_view name);
    static void RunQueuedLoads();
};

// Keeps a root object (and its children) alive across scene loads.
void MarkPersistent(GameObject* object);

} // namespace Engine
