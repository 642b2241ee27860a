#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

#include <algorithm>

namespace Engine {

const TypeInfo& GameObject::StaticType()
{
    static TypeInfo info = [] {
        TypeInfo t;
        t.qualifiedName = "Engine.GameObject";
        t.simpleName = "GameObject";
        t.base = &Object::StaticType();
        return t;
    }();
    return info;
}

namespace {
// Emptied lists and names of freed objects, capacity kept, for the next objects built.
template <class V>
struct KeptList {
    std::vector<V> buffers;
    size_t made = 0; // buffers handed out fresh that will hold memory of their own
};
template <class V>
KeptList<V>& KeptBuffers()
{
    static auto* kept = [] {
        // Room for the buffers of a battle's worth of freed objects from the start.
        auto* list = new KeptList<V>();
        list->buffers.reserve(1024);
        return list;
    }();
    return *kept;
}
// How far back a copy looks for a kept buffer it fits in.
constexpr size_t kFitSearch = 16;
// A kept buffer holding at least `need` (the latest kept that does, among the last few), or a
// fresh one; `owns`: the fresh one will hold memory of its own, so it may come back.
template <class V>
V TakeBuffer(size_t need, bool owns)
{
    auto& kept = KeptBuffers<V>();
    auto& list = kept.buffers;
    const size_t last = std::min(list.size(), kFitSearch);
    for (size_t i = 1; i <= last; ++i) {
        V& candidate = list[list.size() - i];
        if (candidate.capacity() >= need) {
            V v = std::move(candidate);
            if (i > 1) {
                candidate = std::move(list.back());
            }
            list.pop_back();
            return v;
        }
    }
    if (owns) {
        // Room to keep this one too, made here where an object is built anyway rather than in
        // the frame that frees it.
        ++kept.made;
        if (list.capacity() < kept.made) {
            list.reserve(std::max<size_t>(16, 2 * kept.made));
        }
    }
    return V();
}
template <class V>
void KeepBuffer(V& v, size_t worthKeeping)
{
    v.clear();
    if (v.capacity() >= worthKeeping) {
        KeptBuffers<V>().buffers.push_back(std::move(v));
    }
}
// The room of a name held inside the string itself.
const size_t kShortName = std::string().capacity();

// Moves a list into a kept buffer with room for `count`, keeping the one it outgrew.
template <class V>
void FitList(V& list, size_t count)
{
    if (list.capacity() >= count) {
        return;
    }
    V fit = TakeBuffer<V>(count, true);
    fit.reserve(count);
    for (auto& entry : list) {
        fit.push_back(std::move(entry));
    }
    KeepBuffer(list, 1);
    list = std::move(fit);
}
} // namespace

namespace Internal {
void FitCopy(std::vector<std::unique_ptr<Component>>& components, size_t count) { FitList(components, count); }

void FitCopy(std::vector<std::unique_ptr<GameObject>>& children, size_t count) { FitList(children, count); }

void FitCopy(std::string& name, size_t length)
{
    if (name.capacity() >= length) {
        return;
    }
    std::string fit = TakeBuffer<std::string>(length, true);
    fit.reserve(length);
    fit.assign(name);
    KeepBuffer(name, kShortName + 1);
    name = std::move(fit);
}
} // namespace Internal

GameObject::GameObject()
    : _components(TakeBuffer<std::vector<std::unique_ptr<Component>>>(1, true))
{
    _name = TakeBuffer<std::string>(0, false);
    auto t = std::unique_ptr<Component>(new Transform());
    _transform = static_cast<Transform*>(t.get());
    t->_gameObject = this;
    t->_transform = _transform;
    _components.push_back(std::move(t));
}

GameObject::~GameObject()
{
    // Children first, then components, so nothing outlives what it points at.
    _children.clear();
    _components.clear();
    KeepBuffer(_children, 1);
    KeepBuffer(_components, 1);
    KeepBuffer(_name, kShortName + 1); // only names too long for the string itself
}

void GameObject::LinkParent(GameObject* parent)
{
    _parent = parent;
    if (_transform != nullptr) {
        _transform->_parent = parent != nullptr ? parent->_transform : nullptr;
    }
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child)
{
    if (_children.capacity() == 0) {
        _children = TakeBuffer<std::vector<std::unique_ptr<GameObject>>>(1, true);
    }
    child->LinkParent(this);
    if (Transform* t = child->transform()) {
        t->ForgetWorld(); // placed under another parent now
    }
    _children.push_back(std::move(child));
}

GameObject* GameObject::Create(std::string name)
{
    Internal::EnsureScenes();
    ++Internal::State().objectsMade;
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    Internal::PlanDestroyRoom();
    go->SetName(std::move(name));
    Runtime::AdoptRoot(std::move(owned), Internal::State().activeScene);
    Runtime::RefreshActive(go);
    return go;
}

namespace {
GameObject* FindPath(std::string_view path, bool includeInactive)
{
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Internal::RuntimeState& s = Internal::State();
    // The active scene first, then the others in load order (the persistent scene last).
    std::vector<Internal::SceneData*> order;
    if (Internal::SceneData* active = Internal::FindScene(s.activeScene)) {
        order.push_back(active);
    }
    for (size_t i = 1; i < s.scenes.size(); ++i) {
        if (s.scenes[i]->handle != s.activeScene) {
            order.push_back(s.scenes[i].get());
        }
    }
    if (!s.scenes.empty()) {
        order.push_back(s.scenes[0].get());
    }
    for (Internal::SceneData* scene : order) {
        for (const auto& root : scene->roots) {
            if (root->IsDestroyed() || root->name() != rootName) {
                continue;
            }
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t != nullptr && (includeInactive || t->gameObject()->activeInHierarchy())) {
                return t->gameObject();
            }
        }
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view path) { return FindPath(path, false); }
GameObject* GameObject::FindIncludingInactive(std::string_view path) { return FindPath(path, true); }

void GameObject::SetActive(bool active)
{
    if (IsDestroyed() || _activeSelf == active) {
        return;
    }
    _activeSelf = active;
    Runtime::RefreshActive(this);
}

bool GameObject::IsActiveForLookup() const
{
    if (!IsTemplate()) {
        return _activeInHierarchy;
    }
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_activeSelf) {
            return false;
        }
    }
    return true;
}

int GameObject::sceneHandle() const
{
    const GameObject* o = this;
    while (o->_parent != nullptr) {
        o = o->_parent;
    }
    return o->_scene;
}

Scene GameObject::scene() const { return Scene(sceneHandle()); }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->_gameObject = this;
    c->_transform = _transform;
    _components.push_back(std::move(component));
    if (IsTemplate()) {
        c->MarkAsset();
        return c;
    }
    Runtime::RegisterComponent(c);
    Runtime::NotifyAttached(c);
    return c;
}

Component* GameObject::AddComponent(const TypeInfo& type)
{
    if (IsDestroyed()) {
        return nullptr;
    }
    if (!type.create || !type.IsA(Component::StaticType())) {
        Debug::LogError("AddComponent: '" + type.qualifiedName + "' is not a component type that can be created");
        return nullptr;
    }
    std::unique_ptr<Object> created = type.create();
    std::unique_ptr<Component> c(static_cast<Component*>(created.release()));
    if (auto* newTransform = dynamic_cast<Transform*>(c.get())) {
        // A new kind of transform replaces the old one and keeps its placement.
        if (_transform != nullptr && &_transform->GetType() == &type) {
            return _transform;
        }
        newTransform->CopyFrom(*_transform);
        newTransform->_gameObject = this;
        std::unique_ptr<Component> old = std::move(_components[0]);
        _components[0] = std::move(c);
        _transform = newTransform;
        for (const auto& component : _components) {
            component->_transform = newTransform;
        }
        newTransform->_parent = _parent != nullptr ? _parent->_transform : nullptr;
        for (const auto& child : _children) {
            if (child->_transform != nullptr) {
                child->_transform->_parent = newTransform;
            }
        }
        newTransform->ForgetWorldBelow(); // the children kept values derived from the old one
        if (IsTemplate()) {
            newTransform->MarkAsset();
        }
        old->MarkDestroyed();
        Internal::State().graveyard.push_back(std::move(old));
        return newTransform;
    }
    return AttachComponent(std::move(c));
}

Component* GameObject::GetComponent(const TypeInfo& type) const
{
    for (const auto& c : _components) {
        if (!c->IsDestroyed() && c->GetType().IsA(type)) {
            return c.get();
        }
    }
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg)
{
    bool any = false;
    // Components added by a receiver wait for the next message; one it destroys is skipped.
    const Internal::ComponentSnapshot components(*this);
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->IsDestroyed() || c->GetType().FindMethod(method) == nullptr) {
            continue;
        }
        any = true;
        Runtime::RunGuarded("SendMessage", [&] { c->CallMethod(method, arg); });
    }
    return any;
}

} // namespace Engine
