#pragma once
// Shared steps of the singletons that live on an object of their own.
#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <string>
#include <string_view>

namespace Utility::Detail {

// A new active object carrying a T: the creation step runs first, then `store` keeps the
// instance, then the object takes its name (prefix + T's qualified name).
template <class T, class Store>
T* CreateSingletonObject(std::string_view prefix, Store&& store)
{
    Engine::GameObject* go = Engine::GameObject::Create("GameObject");
    T* made = go->AddComponent<T>();
    store(made);
    go->SetName(std::string(prefix) + std::string(T::kQualifiedTypeName));
    return made;
}

// Destroys the singleton component when it is alive, and forgets it.
template <class T>
void DestroySingleton(Engine::Ref<T>& instance)
{
    if (T* alive = instance.get()) {
        Engine::Destroy(alive);
    }
    instance = nullptr;
}

} // namespace Utility::Detail
