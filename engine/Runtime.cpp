#include "engine/Runtime.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RuntimeInternal.h"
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

} // namespace Internal

using Internal::State;

namespace {

template <class F>
void Guarded(const F& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("Unknown exception");
    }
}

void RunHooks(HookPhase phase)
{
    // Hooks added while running wait for the next pass.
    const auto hooks = State().hooks;
    for (const auto& h : hooks) {
        if (h.phase == phase) {
            Guarded(h.fn);
        }
    }
}

template <class F>
void Dispatch(F&& f)
{
    auto& all = State().dispatch;
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = all[i];
        if (c != nullptr && c->isActiveAndEnabled() && c->started()) {
            Guarded([&] { f(c); });
        }
    }
}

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
    size_t out = 0;
    for (size_t i = 0; i < s.dispatch.size(); ++i) {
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
    // Destructors may destroy more; loop until nothing is left.
    while (!s.graveyard.empty()) {
        auto dead = std::move(s.graveyard);
        s.graveyard.clear();
        dead.clear();
    }
    CompactDispatch();
}

void Runtime::RunGuarded(const char*, const std::function<void()>& f) { Guarded(f); }

void Runtime::Initialize(const Settings& settings)
{
    auto& s = State();
    s.settings = settings;
    s.initialized = true;
    Internal::EnsureScenes();
    Resources::SetRoot(settings.assetsPath);
    Application::SetPersistentDataPath(settings.persistentDataPath.string());
    Application::SetStreamingAssetsPath((settings.assetsPath / "StreamingAssets").string());
}

const Runtime::Settings& Runtime::settings() { return State().settings; }
bool Runtime::IsInitialized() { return State().initialized; }

const std::vector<Component*>& Runtime::components() { return State().dispatch; }

void Runtime::RegisterComponent(Component* c)
{
    auto& s = State();
    c->_dispatchIndex = s.dispatch.size();
    s.dispatch.push_back(c);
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
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->IsDestroyed() || go->_activeInHierarchy != active) {
                continue;
            }
            if (active) {
                NotifyAttached(c);
            } else if (c->_enableNotified) {
                c->_enableNotified = false;
                RoutineScheduler::StopAll(c);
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
    root->_parent = nullptr;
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
    go->_parent = nullptr;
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
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* o : subtree) {
            o->_destroyed = true;
            for (auto& c : o->_components) {
                c->_destroyed = true;
            }
        }
        for (GameObject* o : subtree) {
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
        for (GameObject* o : subtree) {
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
        c->_destroyed = true;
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
    object->_destroyed = true;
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
    auto& all = State().dispatch;
    // Components created by a Start get theirs in the same pass.
    for (size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (c != nullptr && !c->_started && c->_enableNotified && c->isActiveAndEnabled()) {
            c->_started = true;
            Guarded([c] { c->Start(); });
        }
    }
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
        Dispatch([](Component* c) { c->FixedUpdate(); });
        RunHooks(HookPhase::FixedStep);
        RoutineScheduler::ResumeFixedUpdate();
        Time::EndFixedStep();
    }

    RunStarts();
    Dispatch([](Component* c) { c->Update(); });
    RoutineScheduler::ResumeFrame();
    TaskScheduler::ResumeFrame();
    RunHooks(HookPhase::AfterUpdate);
    Dispatch([](Component* c) { c->LateUpdate(); });
    Dispatch([](Component* c) { c->OnGUI(); });

    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(HookPhase::EndOfFrame);
    if (!s.endOfFrame.empty()) {
        auto callbacks = std::move(s.endOfFrame);
        s.endOfFrame.clear();
        for (auto& cb : callbacks) {
            Guarded(cb);
        }
    }
    if (!s.delayed.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<Internal::DelayedDestroy> due;
        auto it = std::stable_partition(
            s.delayed.begin(), s.delayed.end(), [now](const Internal::DelayedDestroy& d) { return d.due > now; });
        due.assign(it, s.delayed.end());
        s.delayed.erase(it, s.delayed.end());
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
    RoutineScheduler::Shutdown();
    TaskScheduler::Shutdown();
    s.delayed.clear();
    s.endOfFrame.clear();
    s.loads.clear();
}

int Runtime::AddHook(HookPhase phase, std::function<void()> hook)
{
    auto& s = State();
    const int id = s.nextHookId++;
    s.hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id)
{
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Internal::Hook& h) { return h.id == id; }),
        hooks.end());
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
    GameObject* go = copy.get();
    go->SetName(original->name() + "(Clone)");
    const Vector3 sourceWorldPos = original->transform()->position();
    const Quaternion sourceWorldRot = original->transform()->rotation();
    const Vector3 sourceWorldScale = original->transform()->lossyScale();
    if (parent != nullptr && !parent->gameObject()->IsTemplate() && !parent->gameObject()->IsDestroyed()) {
        go->_parent = parent->gameObject();
        parent->gameObject()->_children.push_back(std::move(copy));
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

std::vector<GameObject*> AllActiveObjects()
{
    std::vector<GameObject*> out;
    auto& s = State();
    auto visit = [&](auto& self, GameObject* go) -> void {
        if (go->IsDestroyed() || !go->activeInHierarchy()) {
            return;
        }
        out.push_back(go);
        for (const auto& child : go->children()) {
            self(self, child.get());
        }
    };
    // Loaded scenes in load order, then the persistent scene.
    for (size_t i = 1; i < s.scenes.size(); ++i) {
        for (const auto& root : s.scenes[i]->roots) {
            visit(visit, root.get());
        }
    }
    if (!s.scenes.empty()) {
        for (const auto& root : s.scenes[0]->roots) {
            visit(visit, root.get());
        }
    }
    return out;
}

} // namespace Engine
