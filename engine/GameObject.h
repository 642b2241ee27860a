#pragma once
// Scene objects: a name, tag, layer, own active flag and active-in-hierarchy, a transform,
// components in the order they were added, and children in sibling order. Scenes own their
// root objects; objects own their components and children. Templates are the same objects
// kept read-only outside every scene.
#include "engine/Component.h"
#include "engine/Transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

namespace Detail {
// Whether a component is a T, remembered per dynamic type: a failing dynamic_cast walks the
// class tree comparing type names, and look-ups by type visit many components that are not T.
// Keyed by the exact dynamic type, so classes without a registration of their own are kept apart.
template <class T>
T* CastComponent(Component* c)
{
    struct Entry {
        const std::type_info* type;
        bool is;
    };
    constexpr size_t kSlots = 128;
    static std::array<Entry, kSlots> memo{};
    const std::type_info* type = &typeid(*c);
    size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
    for (size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
        Entry& e = memo[slot];
        if (e.type == type) {
            if (!e.is) {
                return nullptr;
            }
            if constexpr (std::is_base_of_v<Component, T>) {
                return static_cast<T*>(c);
            } else {
                return dynamic_cast<T*>(c);
            }
        }
        if (e.type == nullptr) {
            T* t = dynamic_cast<T*>(c);
            e = Entry{type, t != nullptr};
            return t;
        }
    }
    return dynamic_cast<T*>(c);
}
} // namespace Detail

class GameObject final : public Object {
public:
    static constexpr std::string_view kQualifiedTypeName = "Engine.GameObject";
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override { return StaticType(); }

    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // The first active object at a path of names from a root of the loaded scenes ("Canvas/Panel/Ok").
    static GameObject* Find(std::string_view path);
    // Like Find, inactive objects included (tests and tools).
    static GameObject* FindIncludingInactive(std::string_view path);

    ~GameObject() override;

    Transform* transform() const { return _transform; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer)
    {
        if (layer != _layer) {
            _layer = layer;
            if (_layerListener != nullptr) {
                _layerListener(this);
            }
        }
    }
    // Told after a change of an object's layer; the physics world keeps its layer filters
    // current with it. One listener, or none.
    using LayerListener = void (*)(GameObject*);
    static void SetLayerListener(LayerListener listener) { _layerListener = listener; }
    // A marked object reports its destruction the moment it reads as absent, before its disable
    // and destroy steps; the pools count off their instances so. The tag is the listener's own
    // (0: not marked), readable until the object's memory goes, and not copied by Instantiate.
    using DestroyListener = void (*)(GameObject*, uint32_t tag);
    static void SetDestroyListener(DestroyListener listener) { _destroyListener = listener; }
    void SetDestroyTag(uint32_t tag) { _destroyTag = tag; }
    uint32_t destroyTag() const { return _destroyTag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Active as it would be once instantiated: for templates, the own flags up the chain.
    bool IsActiveForLookup() const;

    Scene scene() const;
    bool IsTemplate() const { return IsAsset(); }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetOrAddComponent();

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the method of that name on every component that has one; true when any did.
    bool SendMessage(std::string_view method, const MessageArg& arg = MessageArg::None());

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    GameObject* parentObject() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    int sceneHandle() const;
    // Asks for the lines that most calls read first (layer, activity), ahead of a visit.
    void Prefetch() const
    {
        __builtin_prefetch(&_layer);
        __builtin_prefetch(&_activeInHierarchy);
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Serializer;
    friend class SceneManager;
    GameObject();
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Appends to the children and links the child to this object (a kept list serves the first
    // child; most objects have none).
    void AdoptChild(std::unique_ptr<GameObject> child);
    // Sets the parent link, which the transform mirrors.
    void LinkParent(GameObject* parent);
    template <class T, class F>
    bool VisitDepthFirst(bool includeInactive, F&& f) const;

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    int _scene = 0; // roots only
    std::string _tag = "Untagged";
    int _layer = 0;
    static inline LayerListener _layerListener = nullptr;
    static inline DestroyListener _destroyListener = nullptr;
    uint32_t _destroyTag = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

template <class T>
T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(AddComponent(T::StaticType()));
    } else {
        return static_cast<T*>(AttachComponent(std::unique_ptr<Component>(new T())));
    }
}

template <class T>
T* GameObject::GetOrAddComponent()
{
    T* c = GetComponent<T>();
    return c ? c : AddComponent<T>();
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& c : _components) {
        if (c->IsDestroyed()) {
            continue;
        }
        if (T* t = Detail::CastComponent<T>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const
{
    for (const auto& c : _components) {
        if (c->IsDestroyed()) {
            continue;
        }
        if (T* t = Detail::CastComponent<T>(c.get())) {
            out.push_back(t);
        }
    }
}

template <class T, class F>
bool GameObject::VisitDepthFirst(bool includeInactive, F&& f) const
{
    if (IsDestroyed() || (!includeInactive && !IsActiveForLookup())) {
        return false;
    }
    for (const auto& c : _components) {
        if (c->IsDestroyed()) {
            continue;
        }
        if (T* t = Detail::CastComponent<T>(c.get())) {
            if (f(t)) {
                return true;
            }
        }
    }
    for (const auto& child : _children) {
        if (child->VisitDepthFirst<T>(includeInactive, f)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitDepthFirst<T>(includeInactive, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    VisitDepthFirst<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return false;
    });
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (!includeInactive && !o->IsActiveForLookup()) {
            continue;
        }
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

namespace Detail {
template <class T>
T* ConvertRef(Object* object)
{
    if (T* direct = dynamic_cast<T*>(object)) {
        return direct;
    }
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) {
            go = c->gameObject();
        }
    }
    if (go == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else {
        return go->GetComponent<T>();
    }
}
} // namespace Detail

} // namespace Engine
