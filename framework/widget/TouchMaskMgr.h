#pragma once
// Touch locks by tag, each held by a scene object. A lock whose object is gone is swept out at
// most once every half second of unscaled time, one stale lock per sweep.
#include "engine/GameObject.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

#include <string>

namespace Game {

class TouchMaskMgr : public Utility::Singleton<TouchMaskMgr> {
public:
    static constexpr float SweepInterval = 0.5f;

    // Replaces the object of a tag already locked.
    void Lock(const std::string& tag, Engine::GameObject* obj);
    void Unlock(const std::string& tag);
    bool IsTouchLocked();

    size_t lockCount() const { return _touchLockMap.size(); }

private:
    friend class Utility::Singleton<TouchMaskMgr>;
    TouchMaskMgr() = default;

    Utility::OrderedMap<std::string, Engine::Ref<Engine::GameObject>> _touchLockMap;
    float _dirtyTime = 0.0f;
};

} // namespace Game
