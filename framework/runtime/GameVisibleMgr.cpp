/*
 * Keeps a running count of visible reporters: adding one counts its present state and subscribes
 * to its changes, and removing one undoes both. The subscriptions hold a pointer to this counter,
 * so the destructor takes them off the reporters that still exist.
 */
#include "framework/runtime/GameVisibleMgr.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Utility {

GameVisibleMgr::GameVisibleMgr(Engine::GameObject* obj)
{
    if (obj == nullptr) {
        return;
    }
    std::vector<GameVisible*> found;
    obj->GetComponentsInChildren(found);
    for (GameVisible* vis : found) {
        AddGameVisible(vis);
    }
}

GameVisibleMgr::~GameVisibleMgr()
{
    for (const Watched& w : _watched) {
        if (GameVisible* vis = w.visible.get()) {
            vis->changeListener.Remove(w.listener);
        }
    }
}

void GameVisibleMgr::AddGameVisible(GameVisible* vis)
{
    if (vis == nullptr) {
        return;
    }
    // The event reports changes only, so a reporter that is already visible has to be counted
    // here.
    if (vis->IsVisible()) {
        ++_visibleCount;
    }
    // The counter is not movable, so the listener may hold it.
    const auto id = vis->changeListener.Add([this](bool visible) { _visibleCount += visible ? 1 : -1; });
    _watched.push_back({Engine::Ref<GameVisible>(vis), id});
}

void GameVisibleMgr::RemoveGameVisible(GameVisible* vis)
{
    if (vis == nullptr) {
        return;
    }
    const auto it = std::find_if(_watched.begin(), _watched.end(), [vis](const Watched& w) { return w.visible.get() == vis; });
    if (it == _watched.end()) {
        return;
    }
    vis->changeListener.Remove(it->listener);
    _watched.erase(it);
    // With the listener gone, its share must be taken out by hand: three visible become two.
    if (vis->IsVisible()) {
        --_visibleCount;
    }
}

} // namespace Utility
