#pragma once
// A walk over the active scene objects that makes no list.
#include "engine/GameObject.h"

#include <type_traits>

namespace Engine {

namespace Detail {
void ForEachActiveObject(void (*visit)(void* context, GameObject* object), void* context);
}

// Calls `visit` for every object AllActiveObjects would list, in its order, without making the
// list (touch dispatch walks them on every touch). `visit` must not change the hierarchy.
template <class F>
void ForEachActiveObject(F&& visit)
{
    Detail::ForEachActiveObject(
        [](void* context, GameObject* object) { (*static_cast<std::remove_reference_t<F>*>(context))(object); },
        &visit);
}

} // namespace Engine
