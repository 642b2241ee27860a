/*
 * Rolls once against a probability and, on success, creates the whole list of prefabs, each under
 * the same generator and placed at dropTransform if one is set.
 */
#include "battle/drop/DropInfo.h"

#include "battle/drop/ActiveRandScope.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"

namespace Game {

void DropInfo::DoDrop(const std::shared_ptr<GameRandom>& subRand)
{
    // The list's generator itself: a copy would give every created object the same seed.
    const std::shared_ptr<GameRandom> g = subRand != nullptr ? subRand : GameLogicGlobal::getInstance()->rand;
    if (g == nullptr) {
        return;
    }
    // Rolled before the prefabs check, so the generator advances even when there is no list. A
    // roll equal to probability still drops.
    const int roll = g->Range(1, GameLogicGlobal::probabilityMax);
    if (roll > probability || !prefabs) {
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& prefab : *prefabs) {
        const Engine::GameObject* tmpl = prefab.get();
        if (tmpl == nullptr) {
            continue;
        }
        const ActiveRandScope scope(g);
        Engine::GameObject* obj = Engine::Instantiate(tmpl);
        if (const Engine::Transform* at = dropTransform.get()) {
            obj->transform()->SetPositionAndRotation(at->position(), at->rotation());
        }
    }
}

} // namespace Game
