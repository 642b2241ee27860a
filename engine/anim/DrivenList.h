#pragma once
// Components advanced once a frame after every Update (animators, tweens), in the order they
// were enabled. The frame hook is added on first use. T provides `void Advance()`, reachable
// from DrivenList<T>.
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class DrivenList {
public:
    static void Add(T* item)
    {
        auto& items = Items();
        if (!_hooked) {
            _hooked = true;
            Runtime::AddHook(HookPhase::AfterUpdate, &DrivenList::Run);
        }
        if (std::none_of(items.begin(), items.end(), [item](const Ref<T>& r) { return r.get() == item; })) {
            items.emplace_back(item);
        }
    }

    static void Remove(T* item)
    {
        auto& items = Items();
        items.erase(std::remove_if(items.begin(), items.end(),
                        [item](const Ref<T>& r) { return r.get() == nullptr || r.get() == item; }),
            items.end());
    }

private:
    static std::vector<Ref<T>>& Items()
    {
        static std::vector<Ref<T>> items;
        return items;
    }

    static void Run()
    {
        // Items enabled while this runs start with the next frame. The snapshot's storage is
        // kept from frame to frame, so a warm frame allocates nothing here.
        static std::vector<Ref<T>> snapshot;
        snapshot.assign(Items().begin(), Items().end());
        for (const Ref<T>& r : snapshot) {
            T* item = r.get();
            if (item != nullptr && item->isActiveAndEnabled()) {
                Runtime::RunGuarded("frame advance", [item] { item->Advance(); });
            }
        }
        snapshot.clear();
        auto& live = Items();
        live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<T>& r) { return r.get() == nullptr; }),
            live.end());
    }

    static inline bool _hooked = false;
};

} // namespace Engine
