/*
 * Registers the configured pools with the service from the first group to wake; a later group only
 * removes its own object.
 */
#include "framework/pool/GoPoolGroup.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"

namespace QV {

QV_REGISTER_TYPE(GoPoolGroup)

void GoPoolGroup::Awake()
{
    if (GoPoolGroup* current = Instance.get()) {
        if (current != this) {
            Engine::Destroy(gameObject());
        }
        return;
    }
    Instance = this;
    if (!destroyOnload) {
        Engine::MarkPersistent(gameObject());
    }
    GoPoolService& service = QvMain::Get<GoPoolService>();
    for (const PoolConfig& config : configs) {
        // destroyOnload overrides the policy of every entry. A template already registered under
        // another policy makes AddPool throw.
        service.AddPool(config.prefab.get(), config.maxCount,
            destroyOnload ? OnLoadType::RemoveOnload : config.onLoadType, hideObjects);
    }
}

} // namespace QV
