#pragma once
// The hits of traps on heroes and enemies, with the per-target cool-downs that traps sharing a
// cool-down key share. Forgotten with the battle scene.
#include "battle/trap/TrapInfo.h"
#include "engine/GameObject.h"
#include "framework/core/SingletonBehaviourScene.h"

#include <map>

namespace Game {

class TrapMgr : public Utility::SingletonBehaviourScene<TrapMgr> {
    QV_COMPONENT(TrapMgr, Utility::SingletonBehaviourScene<TrapMgr>, "Game.TrapMgr")

public:
    void OnPlayerTrapDamage(Engine::GameObject* hero, const TrapInfo& key, int exDamage, int exDamageStyle);
    void OnEnemyTrapDamage(Engine::GameObject* enemy, const TrapInfo& key);

private:
    using CoolDowns = std::map<int, int>;
    // True while the target cools down for the key; otherwise starts its cool-down.
    static bool _isCooling(CoolDowns& table, const TrapInfo& key);

    // By hero template id, and by enemy id: cool-down key to the logic time it ends.
    std::map<int, CoolDowns> _playerTrapCoolDownTimes;
    std::map<int, CoolDowns> _enemyTrapCoolDownTimes;
};

} // namespace Game
