/*
 * Forwards fetches and returns to the pool service and registers a template's pool the first time
 * it is fetched, remembering the registered ids in the singleton.
 */
#include "framework/pool/utility/GamePool.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"

namespace Utility {

namespace {
constexpr int kLimit = 100;
}

Engine::GameObject* GamePool::Fetch(const Engine::GameObject* prefab)
{
    if (prefab == nullptr) {
        Engine::Debug::LogError("GamePool Fetch null prefab");
        return nullptr;
    }
    QV::GoPoolService& service = QV::QvMain::Get<QV::GoPoolService>();
    // The insert succeeds only for an id not yet in the set, so repeat fetches skip AddPool, which
    // would raise the limit by another 100 each time.
    if (getInstance()->_inited.insert(prefab->GetInstanceID()).second) {
        service.AddPool(prefab, kLimit, QV::OnLoadType::RemoveOnload, false);
    }
    return service.Fetch(prefab);
}

void GamePool::Return(Engine::GameObject* obj)
{
    // At quit the registry closes before the last objects give themselves back.
    if (!QV::QvMain::IsStarted()) {
        Engine::Destroy(obj);
        return;
    }
    QV::QvMain::Get<QV::GoPoolService>().Return(obj, false);
}

void GamePool::Clear() { getInstance()->_inited.clear(); }

} // namespace Utility
