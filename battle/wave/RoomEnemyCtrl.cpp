/*
 * Collects spawners while the room is set up and hands them to the registry in a separate, later
 * step, so the awake step must come first. The protected helpers let a composite run the same
 * steps over child controllers; they skip empty references, and a list with no parts counts as
 * complete.
 */
#include "battle/wave/RoomEnemyCtrl.h"

#include "battle/wave/RoomEnemyPool.h"
#include "enemy/registry/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Game {

QV_REGISTER_TYPE(RoomEnemyCtrl)

void RoomEnemyCtrl::RoomAwake()
{
    for (const auto& child : gameObject()->children()) {
        if (EnemySpawn* spawn = child->GetComponent<EnemySpawn>()) {
            _spawns.emplace_back(spawn);
        }
    }
}

void RoomEnemyCtrl::RoomStart()
{
    if (RoomEnemyPool* pool = gameObject()->GetComponent<RoomEnemyPool>()) {
        // Pool descriptions go in before the registry check, so they are passed on even when there
        // is no registry to take the spawners.
        pool->RoomAwake();
    }
    EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        return;
    }
    for (const Engine::Ref<EnemySpawn>& spawn : _spawns) {
        registry->AddExtraEnemySpawn(spawn.get());
    }
}

bool RoomEnemyCtrl::IsSpawnComplete() const
{
    for (const Engine::Ref<EnemySpawn>& spawn : _spawns) {
        if (spawn && spawn->realLeftEnemyAmount() > 0) {
            return false;
        }
    }
    return true;
}

RoomEnemyCtrl* RoomEnemyCtrl::_createChild(const RoomEnemyCtrl* tmpl)
{
    if (tmpl == nullptr) {
        return nullptr;
    }
    Engine::Transform* self = transform();
    Engine::GameObject* made = Engine::Instantiate(tmpl->gameObject(), self->position(), self->rotation(), self);
    RoomEnemyCtrl* ctrl = made ? made->GetComponent<RoomEnemyCtrl>() : nullptr;
    if (ctrl != nullptr) {
        // The child is awakened here, so callers must not do it again: a second pass of the base
        // method would append the same spawners twice.
        ctrl->RoomAwake();
    }
    return ctrl;
}

void RoomEnemyCtrl::_startAll(const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts)
{
    for (const Engine::Ref<RoomEnemyCtrl>& part : parts) {
        if (RoomEnemyCtrl* ctrl = part.get()) {
            ctrl->RoomStart();
        }
    }
}

bool RoomEnemyCtrl::_allComplete(const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts)
{
    for (const Engine::Ref<RoomEnemyCtrl>& part : parts) {
        const RoomEnemyCtrl* ctrl = part.get();
        if (ctrl != nullptr && !ctrl->IsSpawnComplete()) {
            return false;
        }
    }
    return true;
}

void RoomEnemyCtrl::_gatherSpawns(
    const std::vector<Engine::Ref<RoomEnemyCtrl>>& parts, std::vector<Engine::Ref<EnemySpawn>>& out)
{
    // Clearing first makes the call a rebuild, so a composite can reuse one vector for each query
    // without piling up duplicates.
    out.clear();
    for (const Engine::Ref<RoomEnemyCtrl>& part : parts) {
        if (const RoomEnemyCtrl* ctrl = part.get()) {
            const std::vector<Engine::Ref<EnemySpawn>>& spawns = ctrl->GetSpawns();
            out.insert(out.end(), spawns.begin(), spawns.end());
        }
    }
}

} // namespace Game
