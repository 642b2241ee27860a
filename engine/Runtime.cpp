#include "engine/Runtime.h"
#include "engine/ObjectCount.h"

#include "engine/ActiveObjects.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectStorage.h"
#include "engine/Resources.h"
#include "engine/RuntimeInternal.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Serializer.h"
#include "engine/Task.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

namespace Internal {

RuntimeState& State()
{
    static RuntimeState* state = new RuntimeState();
    return *state;
}

void EnsureScenes()
{
    RuntimeState& s = State();
    if (!s.scenes.empty()) {
        return;
    }
    auto persistent = std::make_unique<SceneData>();
    persistent->handle = s.nextSceneHandle++;
    persistent->name = "Persistent";
    s.scenes.push_back(std::move(persistent));
    auto first = std::make_unique<SceneData>();
    first->handle = s.nextSceneHandle++;
    first->name = "Untitled";
    s.activeScene = first->handle;
    s.scenes.push_back(std::move(first));
}

SceneData* FindScene(int handle)
{
    for (auto& scene : State().scenes) {
        if (scene->handle == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData& PersistentScene()
{
    EnsureScenes();
    return *State().scenes[0];
}

SceneData& ActiveScene()
{
    EnsureScenes();
    SceneData* active = FindScene(State().activeScene);
    return active ? *active : *State().scenes.back();
}

namespace {
std::vector<Component*>& Scratch()
{
    static std::vector<Component*>* store = new std::vector<Component*>();
    return *store;
}
} // namespace

ComponentSnapshot::ComponentSnapshot(const GameObject& go) : ScratchList<Component*>(Scratch())
{
    for (const auto& c : go.components()) {
        Add(c.get());
    }
}

} // namespace Internal

using Internal::State;

namespace {

template <class F>
void Guarded(const F& f)
{
    Runtime::RunGuarded("callback", f);
}

void RunHooks(HookPhase phase)
{
    auto& s = State();
    // In place: hooks added while the pass runs wait for the next one; hooks removed during it
    // are skipped and leave the list when the outermost pass ends.
    ++s.hookPasses;
    const size_t count = s.hooks.size();
    for (size_t i = 0; i < count; ++i) {
        const Internal::Hook& h = *s.hooks[i];
        if (h.id != 0 && h.phase == phase) {
            Guarded(h.fn);
        }
    }
    if (--s.hookPasses == 0 && s.hooksRemoved) {
        std::erase_if(s.hooks, [](const auto& h) { return h->id == 0; });
        s.hooksRemoved = false;
    }
}

// One phase's callback to the components listed for it (see DispatchList for what changes
// during the walk do).
template <class F>
void Dispatch(DispatchList& list, F&& f)
{
    list.ForEach([&f](Component* c) { Guarded([&] { f(c); }); });
}

constexpr uint8_t kStartList = 16; // beside the FrameCallback bits

std::vector<GameObject*>& SubtreeScratch()
{
    static std::vector<GameObject*>* store = new std::vector<GameObject*>();
    return *store;
}

} // namespace

// The destroy lists take their room where objects are built: none can hold more entries than
// there are live objects, so a frame that destroys more than any before grows nothing.
void Internal::PlanDestroyRoom()
{
    auto& s = State();
    const size_t live = ObjectTable::LiveCount();
    if (s.graveyard.capacity() >= live && s.delayed.capacity() >= live) {
        return;
    }
    const size_t room = std::max<size_t>(64, 2 * live);
    s.graveyard.reserve(room);
    s.dying.reserve(room);
    s.delayed.reserve(room);
    s.dueScratch.reserve(room);
    SubtreeScratch().reserve(room);
}

namespace {

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out)
{
    out.push_back(go);
    for (const auto& child : go->children()) {
        CollectSubtree(child.get(), out);
    }
}

bool RootIsLive(const GameObject* go)
{
    const GameObject* root = go;
    while (root->parentObject() != nullptr) {
        root = root->parentObject();
    }
    return !root->IsTemplate() && root->sceneHandle() != 0 && Internal::FindScene(root->sceneHandle()) != nullptr;
}

} // namespace

void Runtime::CompactDispatch()
{
    auto& s = State();
    if (s.dispatchHoles == 0) {
        return;
    }
    // Entries before the first hole keep their places: only the list is read there, not the
    // components.
    const size_t first = static_cast<size_t>(
        std::find(s.dispatch.begin(), s.dispatch.end(), nullptr) - s.dispatch.begin());
    size_t out = first;
    for (size_t i = first; i < s.dispatch.size(); ++i) {
        if (Component* c = s.dispatch[i]) {
            c->_dispatchIndex = out;
            s.dispatch[out++] = c;
        }
    }
    s.dispatch.resize(out);
    s.dispatchHoles = 0;
}

void Runtime::Teardown()
{
    auto& s = State();
    // Destructors may destroy more; loop until nothing is left. Both lists keep their capacity.
    while (!s.graveyard.empty()) {
        s.dying.swap(s.graveyard);
        s.dying.clear();
    }
    CompactDispatch();
}

void Runtime::LogCaughtException(const char*)
{
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("Unknown exception");
    }
}

void Runtime::Initialize(const Settings& settings)
{
    auto& s = State();
    // A runtime starts from the engine's defaults, whatever an earlier one in this process left;
    // initializing a running one again only changes its settings.
    if (!s.initialized) {
        Time::Reset();
        Application::Reset();
        // A finger an earlier runtime left down would drag this one's first touch.
        Input::Reset();
        // A game may have turned its log off (a release run): the next runtime is heard again.
        Debug::SetLogEnabled(true);
    }
    s.settings = settings;
    s.initialized = true;
    Internal::EnsureScenes();
    Resources::SetRoot(settings.assetsPath);
    Application::SetPersistentDataPath(settings.persistentDataPath.string());
    Application::SetStreamingAssetsPath((settings.assetsPath / "StreamingAssets").string());
}

const Runtime::Settings& Runtime::settings() { return State().settings; }
bool Runtime::IsInitialized() { return State().initialized; }
uint64_t ObjectsMade() { return State().objectsMade; }

const std::vector<Component*>& Runtime::components() { return State().dispatch; }

void Runtime::RegisterComponent(Component* c)
{
    auto& s = State();
    c->_dispatchIndex = s.dispatch.size();
    c->_creationOrder = s.nextCreationOrder++;
    s.dispatch.push_back(c);
}

namespace {
template <class F>
void ForEachList(uint8_t bits, F&& f)
{
    auto& s = State();
    const std::pair<uint8_t, DispatchList*> lists[] = {{kStartList, &s.starts}, {kCallsFixedUpdate, &s.fixedUpdates},
        {kCallsUpdate, &s.updates}, {kCallsLateUpdate, &s.lateUpdates}, {kCallsOnGUI, &s.guis}};
    for (const auto& [bit, list] : lists) {
        if ((bits & bit) != 0) {
            f(bit, *list);
        }
    }
}
} // namespace

// A registered component that is enabled on an active object (its OnEnable ran) waits in the
// start list until its Start, then sits in the list of each frame callback its class has.
// Called wherever one of those flags changes, before the callback that follows the change.
void Runtime::SyncDispatch(Component* c)
{
    if (c->_creationOrder == 0) {
        return;
    }
    uint8_t want = 0;
    if (c->_enableNotified && !c->IsDestroyed()) {
        want = c->_started ? c->GetType().frameCallbacks : kStartList;
    }
    const uint8_t change = static_cast<uint8_t>(want ^ c->_listed);
    if (change == 0) {
        return;
    }
    ForEachList(change, [c, want](uint8_t bit, DispatchList& list) {
        if ((want & bit) != 0) {
            list.Add(c, c->_creationOrder);
        } else {
            list.Remove(c, c->_creationOrder);
        }
    });
    c->_listed = want;
}

void Runtime::Unlist(Component* c)
{
    ForEachList(c->_listed, [c](uint8_t, DispatchList& list) { list.Remove(c, c->_creationOrder); });
    c->_listed = 0;
}

void Runtime::NotifyAttached(Component* c)
{
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy() || c->IsDestroyed()) {
        return;
    }
    if (!c->_awoken) {
        c->_awoken = true;
        Guarded([c] { c->Awake(); });
    }
    if (go->activeInHierarchy() && !c->IsDestroyed() && c->_enabled && !c->_enableNotified) {
        c->_enableNotified = true;
        SyncDispatch(c);
        Guarded([c] { c->OnEnable(); });
    }
}

void Runtime::RefreshActive(GameObject* object)
{
    if (object == nullptr) {
        return;
    }
    RefreshActiveMany(std::span<GameObject* const>(&object, 1));
}

void Runtime::RefreshActiveMany(std::span<GameObject* const> objects)
{
    // First settle the flags of every subtree, so that a creation step finds the whole batch
    // (a scene's other roots included); then run the callbacks in hierarchy order, each
    // checking that its object is still in the state it was notified for.
    // One scratch list serves nested calls (a callback may switch other objects): each call works
    // on its own tail and gives it back, so pooled objects switch on and off without allocating.
    static std::vector<GameObject*> scratch;
    const size_t base = scratch.size();
    struct Release {
        size_t base;
        ~Release() { scratch.resize(base); }
    } release{base};
    size_t changedEnd = base;
    for (GameObject* object : objects) {
        if (object == nullptr || object->IsTemplate() || object->IsDestroyed()) {
            continue;
        }
        const size_t subtree = scratch.size();
        CollectSubtree(object, scratch);
        const bool live = RootIsLive(object);
        for (size_t i = subtree; i < scratch.size(); ++i) {
            GameObject* go = scratch[i];
            const bool parentActive = go->_parent ? go->_parent->_activeInHierarchy : live;
            const bool now = parentActive && go->_activeSelf && !go->IsDestroyed();
            if (now != go->_activeInHierarchy) {
                go->_activeInHierarchy = now;
                scratch[changedEnd++] = go;
            }
        }
        scratch.resize(changedEnd);
    }
    for (size_t k = base; k < changedEnd; ++k) {
        GameObject* go = scratch[k];
        if (go->IsDestroyed()) {
            continue;
        }
        const bool active = go->_activeInHierarchy;
        // Destroyed components stay in the graveyard until the frame ends, so the snapshot's
        // pointers hold while a callback destroys a neighbour; components added meanwhile got
        // their steps from AddComponent.
        const Internal::ComponentSnapshot components(*go);
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i];
            if (c->IsDestroyed() || go->_activeInHierarchy != active) {
                continue;
            }
            if (active) {
                NotifyAttached(c);
                continue;
            }
            // Deactivation ends the routines even of a component disabled earlier.
            RoutineScheduler::StopAll(c);
            if (c->_enableNotified) {
                c->_enableNotified = false;
                SyncDispatch(c);
                Guarded([c] { c->OnDisable(); });
            }
        }
    }
}

void Runtime::AdoptRoot(std::unique_ptr<GameObject> root, int scene)
{
    Internal::SceneData* target = Internal::FindScene(scene);
    if (target == nullptr) {
        target = &Internal::ActiveScene();
    }
    root->LinkParent(nullptr);
    if (Transform* t = root->transform()) {
        t->ForgetWorld();
    }
    root->_scene = target->handle;
    target->roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> Runtime::DetachFromOwner(GameObject* go)
{
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->_parent != nullptr) {
        list = &go->_parent->_children;
    } else if (Internal::SceneData* scene = Internal::FindScene(go->_scene)) {
        list = &scene->roots;
    }
    if (list == nullptr) {
        return nullptr;
    }
    const auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
    if (it == list->end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    go->LinkParent(nullptr);
    if (Transform* t = go->transform()) {
        t->ForgetWorld();
    }
    go->_scene = 0;
    return owned;
}

void Runtime::DestroyNow(Object* object)
{
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    if (object->IsAsset()) {
        Debug::LogError("Templates and loaded assets cannot be destroyed.");
        return;
    }
    auto& s = State();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The subtree on the tail of a shared list: callbacks below may destroy more.
        std::vector<GameObject*>& store = SubtreeScratch();
        const size_t base = store.size();
        struct Release {
            std::vector<GameObject*>& store;
            size_t base;
            ~Release() { store.resize(base); }
        } release{store, base};
        CollectSubtree(go, store);
        const size_t end = store.size();
        for (size_t i = base; i < end; ++i) {
            GameObject* o = store[i];
            o->MarkDestroyed();
            for (auto& c : o->_components) {
                c->MarkDestroyed();
                SyncDispatch(c.get());
            }
        }
        for (size_t i = base; i < end; ++i) {
            GameObject* o = store[i];
            if (o->_destroyTag != 0 && GameObject::_destroyListener != nullptr) {
                GameObject::_destroyListener(o, o->_destroyTag);
            }
        }
        for (size_t i = base; i < end; ++i) {
            GameObject* o = store[i];
            for (auto& c : o->_components) {
                if (c->_enableNotified) {
                    c->_enableNotified = false;
                    RoutineScheduler::StopAll(c.get());
                    Component* raw = c.get();
                    Guarded([raw] { raw->OnDisable(); });
                }
            }
            o->_activeInHierarchy = false;
        }
        for (size_t i = base; i < end; ++i) {
            GameObject* o = store[i];
            for (auto& c : o->_components) {
                RoutineScheduler::StopAll(c.get());
                if (c->_awoken) {
                    Component* raw = c.get();
                    Guarded([raw] { raw->OnDestroy(); });
                }
                if (c->_dispatchIndex < s.dispatch.size() && s.dispatch[c->_dispatchIndex] == c.get()) {
                    s.dispatch[c->_dispatchIndex] = nullptr;
                    ++s.dispatchHoles;
                }
            }
        }
        if (std::unique_ptr<GameObject> owned = DetachFromOwner(go)) {
            s.graveyard.push_back(std::move(owned));
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("The transform of '" + c->gameObject()->name() +
                "' goes only with its object: destroy the object instead");
            return;
        }
        c->MarkDestroyed();
        SyncDispatch(c);
        if (c->_enableNotified) {
            c->_enableNotified = false;
            Guarded([c] { c->OnDisable(); });
        }
        RoutineScheduler::StopAll(c);
        if (c->_awoken) {
            Guarded([c] { c->OnDestroy(); });
        }
        if (c->_dispatchIndex < s.dispatch.size() && s.dispatch[c->_dispatchIndex] == c) {
            s.dispatch[c->_dispatchIndex] = nullptr;
            ++s.dispatchHoles;
        }
        auto& list = c->gameObject()->_components;
        const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            s.graveyard.push_back(std::move(*it));
            list.erase(it);
        }
        return;
    }
    // Other objects (assets made at run time) only read as absent.
    object->MarkDestroyed();
}

void Runtime::Destroy(Object* object, float delaySeconds)
{
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    if (delaySeconds > 0.0f) {
        State().delayed.push_back({object->objectId(), Time::timeAsDouble() + static_cast<double>(delaySeconds)});
        return;
    }
    DestroyNow(object);
}

void Runtime::RunStarts()
{
    // In creation order; components created (or enabled) by a Start after it in that order get
    // theirs in the same pass.
    State().starts.ForEach([](Component* c) {
        if (c->_started || !c->isActiveAndEnabled()) {
            return;
        }
        c->_started = true;
        SyncDispatch(c);
        Guarded([c] { c->Start(); });
    });
}

void Runtime::Frame(double unscaledDeltaSeconds)
{
    Internal::EnsureScenes();
    auto& s = State();
    Time::BeginFrame(unscaledDeltaSeconds);
    Input::BeginFrame();
    SceneManager::ProcessAsyncLoads();
    RunHooks(HookPhase::FrameStart);

    while (Time::TakeFixedStep()) {
        RunStarts();
        Dispatch(s.fixedUpdates, [](Component* c) { c->FixedUpdate(); });
        RunHooks(HookPhase::FixedStep);
        RoutineScheduler::ResumeFixedUpdate();
        Time::EndFixedStep();
    }

    RunStarts();
    Dispatch(s.updates, [](Component* c) { c->Update(); });
    RoutineScheduler::ResumeFrame();
    TaskScheduler::ResumeFrame();
    RunHooks(HookPhase::AfterUpdate);
    Dispatch(s.lateUpdates, [](Component* c) { c->LateUpdate(); });
    Dispatch(s.guis, [](Component* c) { c->OnGUI(); });

    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(HookPhase::EndOfFrame);
    if (!s.endOfFrame.empty()) {
        // Callbacks added meanwhile wait for the next frame's end.
        s.endOfFrameRunning.swap(s.endOfFrame);
        for (auto& cb : s.endOfFrameRunning) {
            Guarded(cb);
        }
        s.endOfFrameRunning.clear();
    }
    if (!s.delayed.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<Internal::DelayedDestroy>& due = s.dueScratch;
        due.clear();
        std::erase_if(s.delayed, [now, &due](const Internal::DelayedDestroy& d) {
            if (d.due > now) {
                return false;
            }
            due.push_back(d);
            return true;
        });
        for (const auto& d : due) {
            DestroyNow(ObjectTable::Resolve(d.id));
        }
    }
    Teardown();
}

void Runtime::RunFrames(int count, double frameSeconds)
{
    for (int i = 0; i < count && !Application::quitRequested(); ++i) {
        Frame(frameSeconds);
    }
}

void Runtime::RunSeconds(double seconds, double frameSeconds)
{
    const double end = Time::realtimeSinceStartupAsDouble() + seconds - 1e-9;
    while (Time::realtimeSinceStartupAsDouble() < end && !Application::quitRequested()) {
        Frame(frameSeconds);
    }
}

void Runtime::SendApplicationPause(bool paused)
{
    auto& all = State().dispatch;
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all[i];
        if (c != nullptr && c->isActiveAndEnabled()) {
            Guarded([c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void Runtime::SendApplicationQuit()
{
    Application::SetQuitting(true);
    // Everyone active when the quit began is told, once, in order: a listener that deactivates
    // the others (a quit clear) must not keep them from hearing it. Destroyed ones are skipped.
    std::vector<Ref<Component>> told;
    for (Component* c : State().dispatch) {
        if (c != nullptr && c->isActiveAndEnabled()) {
            told.emplace_back(c);
        }
    }
    for (const Ref<Component>& handle : told) {
        if (Component* c = handle.get()) {
            Guarded([c] { c->OnApplicationQuit(); });
        }
    }
}

void Runtime::Shutdown()
{
    auto& s = State();
    const auto destroyAll = [&s] {
        for (auto& scene : s.scenes) {
            while (!scene->roots.empty()) {
                GameObject* root = scene->roots.back().get();
                if (root->IsDestroyed()) {
                    s.graveyard.push_back(std::move(scene->roots.back()));
                    scene->roots.pop_back();
                    continue;
                }
                DestroyNow(root);
            }
        }
        Teardown();
    };
    destroyAll();
    RoutineScheduler::Shutdown();
    TaskScheduler::Shutdown();
    while (!s.atShutdown.empty()) {
        const std::function<void()> callback = std::move(s.atShutdown.back());
        s.atShutdown.pop_back();
        callback();
    }
    // Whatever a callback made goes too, before its scene does.
    destroyAll();
    // Loaded content belongs to the runtime's assets folder; the next runtime may read another.
    Resources::UnloadAll();
    // The runtime's events go with it, and so do the handlers of whoever forgot to leave.
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.delayed.clear();
    s.endOfFrame.clear();
    s.loads.clear();
    s.queuedLoads.clear();
    s.sceneLoadBusy = false;
    s.initialized = false;
    // The next runtime starts with fresh scenes; handles keep counting, so an old one resolves to nothing.
    s.scenes.clear();
    s.activeScene = 0;
    // What the objects were kept in goes back to the heap with them.
    ObjectStorage::Release();
}

void AtRuntimeShutdown(std::function<void()> callback) { State().atShutdown.push_back(std::move(callback)); }

int Runtime::AddHook(HookPhase phase, std::function<void()> hook)
{
    auto& s = State();
    const int id = s.nextHookId++;
    s.hooks.push_back(std::make_unique<Internal::Hook>(Internal::Hook{id, phase, std::move(hook)}));
    return id;
}

void Runtime::RemoveHook(int id)
{
    auto& s = State();
    if (id == 0) {
        return;
    }
    if (s.hookPasses > 0) {
        // The running pass may be inside this very hook: it goes when the pass ends.
        for (auto& h : s.hooks) {
            if (h->id == id) {
                h->id = 0;
                s.hooksRemoved = true;
            }
        }
        return;
    }
    std::erase_if(s.hooks, [id](const auto& h) { return h->id == id; });
}

void Runtime::CallAtEndOfFrame(std::function<void()> callback) { State().endOfFrame.push_back(std::move(callback)); }

GameObject* Runtime::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
    const Vector3* position, const Quaternion* rotation)
{
    if (original == nullptr || original->IsDestroyed()) {
        Debug::LogError("Instantiate needs an object to copy.");
        return nullptr;
    }
    Internal::EnsureScenes();
    std::unique_ptr<GameObject> copy = Serializer::Clone(*original);
    if (!copy) {
        return nullptr;
    }
    ++State().objectsMade;
    Internal::PlanDestroyRoom();
    GameObject* go = copy.get();
    go->_name.assign(original->name()).append("(Clone)"); // in the kept name's storage
    const Vector3 sourceWorldPos = original->transform()->position();
    const Quaternion sourceWorldRot = original->transform()->rotation();
    const Vector3 sourceWorldScale = original->transform()->lossyScale();
    if (parent != nullptr && !parent->gameObject()->IsTemplate() && !parent->gameObject()->IsDestroyed()) {
        parent->gameObject()->AdoptChild(std::move(copy));
    } else {
        AdoptRoot(std::move(copy), State().activeScene);
    }
    Transform* t = go->transform();
    if (go->_parent != nullptr) {
        t->OnTransformParentChanged();
    }
    if (position != nullptr) {
        t->SetPosition(*position);
        t->SetRotation(rotation ? *rotation : Math::Identity());
    } else if (worldPositionStays && parent != nullptr) {
        t->SetPosition(sourceWorldPos);
        t->SetRotation(sourceWorldRot);
        const Vector3 ps = parent->lossyScale();
        t->SetLocalScale(Vector3(ps.x != 0 ? sourceWorldScale.x / ps.x : sourceWorldScale.x,
            ps.y != 0 ? sourceWorldScale.y / ps.y : sourceWorldScale.y,
            ps.z != 0 ? sourceWorldScale.z / ps.z : sourceWorldScale.z));
    }
    RefreshActive(go);
    return go;
}

GameObject* Instantiate(const GameObject* original) { return Runtime::Instantiate(original, nullptr, false, nullptr, nullptr); }
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays)
{
    return Runtime::Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation)
{
    return Runtime::Instantiate(original, nullptr, true, &position, &rotation);
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent)
{
    return Runtime::Instantiate(original, parent, true, &position, &rotation);
}

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays,
    const Vector3* position, const Quaternion* rotation)
{
    if (original == nullptr || original->IsDestroyed()) {
        Debug::LogError("Instantiate needs an object to copy.");
        return nullptr;
    }
    const GameObject* source = original->gameObject();
    size_t index = 0;
    for (size_t i = 0; i < source->components().size(); ++i) {
        if (source->components()[i].get() == original) {
            index = i;
        }
    }
    GameObject* copy = Runtime::Instantiate(source, parent, worldPositionStays, position, rotation);
    if (copy == nullptr || copy->IsDestroyed() || index >= copy->components().size()) {
        return nullptr;
    }
    return copy->components()[index].get();
}

void Destroy(Object* object, float delaySeconds) { Runtime::Destroy(object, delaySeconds); }

namespace Detail {
void ForEachActiveObject(void (*visit)(void* context, GameObject* object), void* context)
{
    auto& s = State();
    auto walk = [&](auto& self, GameObject* go) -> void {
        if (go->IsDestroyed() || !go->activeInHierarchy()) {
            return;
        }
        visit(context, go);
        for (const auto& child : go->children()) {
            self(self, child.get());
        }
    };
    // Loaded scenes in load order, then the persistent scene.
    for (size_t i = 1; i < s.scenes.size(); ++i) {
        for (const auto& root : s.scenes[i]->roots) {
            walk(walk, root.get());
        }
    }
    if (!s.scenes.empty()) {
        for (const auto& root : s.scenes[0]->roots) {
            walk(walk, root.get());
        }
    }
}
} // namespace Detail

std::vector<GameObject*> AllActiveObjects()
{
    std::vector<GameObject*> out;
    ForEachActiveObject([&out](GameObject* go) { out.push_back(go); });
    return out;
}

} // namespace Engine
