/*
 * Resolves a drop id through the shared container and handles the leaves it yields: a prefab path
 * is instantiated at the drop transform, a path-less leaf of positive type goes to the run loot.
 * Forced stage drops feed their ids back into the same routine, so one roll can recurse, with the
 * caller's generator passed down.
 */
#include "battle/drop/ExtraDropInfo.h"

#include "battle/drop/ActiveRandScope.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDropMgr.h"

#include <utility>

namespace Game {

void ExtraDropInfo::DoDrop(const std::shared_ptr<GameRandom>& subRand)
{
    _doDrop(extraId, subRand);
    ForceStageDropMgr::CaculateForceStageDrop(extraId, [this, &subRand](int forceDropId) { _doDrop(forceDropId, subRand); });
}

void ExtraDropInfo::_doDrop(int dropId, const std::shared_ptr<GameRandom>& subRand)
{
    // Two captures keep the leaf callback inside std::function's own buffer: a monster's death
    // rolls here in a battle frame.
    ExtraDropMgr::getInstance()->container().DoDrop(
        dropId,
        [this, &subRand](ExtraDropTemplate& leaf) {
            const auto forceDrop = [this, &subRand](int forceDropId) { _doDrop(forceDropId, subRand); };
            if (!leaf.prefabPath.empty()) {
                // The scope ends with this branch, before the forced drops below; a nested roll
                // opens its own.
                const ActiveRandScope scope(subRand);
                GameGlobalParam* global = GameGlobalParam::getInstance();
                // These globals hold one leaf's parameters at a time, and a nested forced drop
                // overwrites them, so the creation has to happen before forceDrop is handed on.
                global->ExtraDropParamA = leaf.dropParamA;
                global->ExtraDropParamB = leaf.dropParamB;
                global->ExtraDropParamC = leaf.dropParamC;
                const Engine::GameObject* prefab = Engine::Resources::LoadTemplate(leaf.prefabPath);
                const Engine::Transform* at = dropTransform.get();
                if (prefab == nullptr) {
                    Engine::Debug::LogError("extra drop prefab " + leaf.prefabPath + " not exist");
                } else if (at == nullptr) {
                    Engine::Debug::LogError("extra drop " + std::to_string(leaf.id) + " has no drop transform");
                } else {
                    // The creation steps read the parameters and the active generator.
                    Engine::Instantiate(prefab, at->position(), at->rotation());
                }
            } else if (leaf.dropType > 0) {
                ExtraDropMgr::DoGameDrop(leaf.dropType, leaf.dropParamA, leaf.dropParamB, leaf.dropParamC);
            }
            // Reached for a leaf that spawned nothing as well: a missing prefab or transform skips
            // only the creation.
            ForceStageDropMgr::CaculateForceStageDrop(leaf.id, forceDrop);
        },
        subRand.get());
}

} // namespace Game
