/*
 * Keeps the loaded scenes as entries in the shared RuntimeState and swaps one for another.
 * Synchronous and asynchronous requests both end in LoadNow, which checks the file, tears the old
 * scenes down, builds the new one and raises the events. A load asked for while another tears down
 * or builds goes into a queue, which the outermost caller empties afterwards. A Scene value
 * carries only a handle and looks its data up on each call, so a copy kept after an unload reads
 * as invalid instead of dangling.
 */
#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RuntimeInternal.h"
#include "engine/Serializer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

using Internal::State;

bool Scene::IsValid() const { return Internal::FindScene(_handle) != nullptr; }
bool Scene::isLoaded() const { return IsValid(); }

const std::string& Scene::name() const
{
    static const std::string none;
    const Internal::SceneData* s = Internal::FindScene(_handle);
    return s ? s->name : none;
}

// Counts the stored list, so a destroyed root still in it is included here, while
// GetRootGameObjects leaves it out.
int Scene::rootCount() const
{
    const Internal::SceneData* s = Internal::FindScene(_handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    if (const Internal::SceneData* s = Internal::FindScene(_handle)) {
        for (const auto& root : s->roots) {
            if (!root->IsDestroyed()) {
                out.push_back(root.get());
            }
        }
    }
    return out;
}

Scene SceneManager::GetActiveScene() { return Scene(Internal::ActiveScene().handle); }
Scene SceneManager::persistentScene() { return Scene(Internal::PersistentScene().handle); }

namespace {
std::optional<std::filesystem::path> SceneFile(std::string_view name)
{
    return Resources::Locate("Scenes/" + std::string(name), {".scene"});
}

} // namespace

// Everything that can refuse the file is checked before the scene list changes, so a missing,
// unparsable or badly typed file leaves the current scene running.
bool SceneManager::LoadNow(std::string_view name)
{
    auto& s = State();
    Internal::EnsureScenes();
    if (s.sceneLoadBusy) {
        // Asked from the teardown or the build of another load (OnDisable, OnDestroy, an unload
        // handler, Awake): running it now would free the scene being torn down or built.
        s.queuedLoads.emplace_back(name);
        return false;
    }
    const auto file = SceneFile(name);
    Json doc;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        doc = ParseJson(text);
    }
    std::string error;
    // `error` is filled only for a document that parsed but has the wrong structure. Such a scene
    // logs two errors, the reason here and the general one below.
    if (file && !doc.is_discarded() && !Serializer::CheckScene(doc, error)) {
        Debug::LogError("Scene '" + std::string(name) + "' cannot be built: " + error);
    }
    if (!file || doc.is_discarded() || !error.empty()) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded");
        return false;
    }
    const auto logThrow = [](const auto& call) { Runtime::RunGuarded("scene event", call); };

    s.sceneLoadBusy = true;
    // The new scene becomes active first, so objects made while the old one goes land in it.
    auto next = std::make_unique<Internal::SceneData>();
    next->handle = s.nextSceneHandle++;
    next->name = std::string(name);
    const int nextHandle = next->handle;
    std::vector<std::unique_ptr<Internal::SceneData>> old;
    // Slot 0 is the persistent scene and stays. The index does not advance, because each erase
    // moves the next scene into slot 1.
    for (size_t i = 1; i < s.scenes.size();) {
        old.push_back(std::move(s.scenes[i]));
        s.scenes.erase(s.scenes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    s.scenes.push_back(std::move(next));
    s.activeScene = nextHandle;

    for (auto& scene : old) {
        // Keep the old scene findable while its objects are torn down.
        Internal::SceneData* raw = scene.get();
        s.scenes.push_back(std::move(scene));
        // The front is read again on every pass, since callbacks run by the destruction may add or
        // remove roots. A root already marked destroyed goes straight to the graveyard and is not
        // torn down twice.
        while (!raw->roots.empty()) {
            GameObject* root = raw->roots.front().get();
            if (root->IsDestroyed()) {
                s.graveyard.push_back(std::move(raw->roots.front()));
                raw->roots.erase(raw->roots.begin());
            } else {
                Runtime::DestroyNow(root); // takes it out of the list
            }
        }
        const Scene gone(raw->handle);
        // The handle still resolves here, so a handler can read the name of the scene that is
        // going.
        s.sceneUnloaded.InvokeEach(logThrow, gone);
        // Objects made by the unload handlers into the old scene move to the new one.
        for (size_t i = 0; i < s.scenes.size(); ++i) {
            if (s.scenes[i].get() == raw) {
                while (!raw->roots.empty()) {
                    GameObject* late = raw->roots.front().get();
                    Runtime::AdoptRoot(Runtime::DetachFromOwner(late), nextHandle);
                }
                // Frees the scene data, so `raw` must not be used after this.
                s.scenes.erase(s.scenes.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    Serializer::BuildScene(doc, nextHandle);
    // Cleared before sceneLoaded runs: a handler that calls LoadScene gets its load at once and
    // not through the queue.
    s.sceneLoadBusy = false;
    s.sceneLoaded.InvokeEach(logThrow, Scene(nextHandle), LoadSceneMode::Single);
    return true;
}

void SceneManager::RunQueuedLoads()
{
    auto& s = State();
    // When called from inside a load the busy flag is set and this does nothing; the outer call
    // drains the queue later. Each name is taken out before its load, which may append more, and a
    // failed load does not stop those behind it.
    while (!s.sceneLoadBusy && !s.queuedLoads.empty()) {
        const std::string name = std::move(s.queuedLoads.front());
        s.queuedLoads.pop_front();
        LoadNow(name);
    }
}

bool SceneManager::Exists(std::string_view name) { return SceneFile(name).has_value(); }

void SceneManager::LoadScene(std::string_view name)
{
    LoadNow(name);
    RunQueuedLoads();
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name)
{
    auto op = std::make_shared<AsyncOperation>();
    if (!Exists(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded");
        // The caller gets a completed operation and not null, so code that waits on it goes on
        // even though no scene changed.
        op->Complete();
        return op;
    }
    State().loads.push_back({std::string(name), op, 0});
    return op;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return State().sceneUnloaded; }

void SceneManager::ProcessAsyncLoads()
{
    auto& s = State();
    if (s.loads.empty()) {
        return;
    }
    // One load at a time, in request order.
    Internal::PendingLoad& load = s.loads.front();
    // At least one frame, which also keeps the division below from dividing by zero. With 3 frames
    // the progress goes 0.3, 0.6, 0.9, and the count then stays at 3 for as long as activation is
    // withheld.
    const int frames = std::max(1, s.settings.sceneLoadFrames);
    load.frames = std::min(load.frames + 1, frames);
    // Exactly 0.9 once loaded: callers compare against it.
    load.operation->SetProgress(
        load.frames == frames ? 0.9f : 0.9f * static_cast<float>(load.frames) / static_cast<float>(frames));
    if (load.frames < frames || !load.operation->allowSceneActivation()) {
        return;
    }
    // Moved out and popped before loading, since callbacks of the load may request more
    // asynchronous loads. `load` refers to a removed element from here on.
    Internal::PendingLoad done = std::move(load);
    s.loads.pop_front();
    LoadNow(done.name);
    // Completes even when LoadNow failed, so waiting code is not left hanging.
    done.operation->Complete();
    RunQueuedLoads();
}

void MarkPersistent(GameObject* object)
{
    if (object == nullptr || object->IsDestroyed() || object->IsTemplate()) {
        return;
    }
    if (object->parentObject() != nullptr) {
        Debug::LogWarning("Only a root object can be kept across scene loads: '" + object->name() + "' has a parent");
        return;
    }
    Internal::SceneData& persistent = Internal::PersistentScene();
    if (object->sceneHandle() == persistent.handle) {
        return;
    }
    // Ownership leaves the old scene's root list, which is why the teardown in LoadNow no longer
    // meets this object.
    std::unique_ptr<GameObject> owned = Runtime::DetachFromOwner(object);
    if (owned) {
        Runtime::AdoptRoot(std::move(owned), persistent.handle);
    }
}

} // namespace Engine
