#pragma once
// The hits of traps on heroes and enemies, with the per-target cool-downs that traps sharing a
// cool-down key share. Forgotten with the battle scene.
#include "battle/trap/TrapInfo.h"
#include "engine/GameObject.h"
#include "framework/core/SingletonBehaviourScene.h"

#include <vector>

namespace Game {

class TrapMgr : public Utility::SingletonBehaviourScene<TrapMgr> {
    QV_COMPONENT(TrapMgr, Utility::SingletonBehaviourScene<TrapMgr>, "Game.TrapMgr")

public:
    void OnPlayerTrapDamage(Engine::GameObject* hero, const TrapInfo& key, int exDamage, int exDamageStyle);
    void OnEnemyTrapDamage(Engine::GameObject* enemy, const TrapInfo& key);

    void Awake() override;

private:
    // The logic time a target's cool-down for a key ends. A few targets and keys a battle: a
    // list with room kept from the start, so a first hit in a battle frame allocates nothing.
    struct CoolDown {
        int target = 0;
        int key = 0;
        int until = 0;
    };
    using CoolDowns = std::vector<CoolDown>;
    // True while the target cools down for the key; otherwise starts its cool-down.
    static bool _isCooling(CoolDowns& table, int target, const TrapInfo& key);

    // By hero template id, and by enemy id.
    CoolDowns _playerTrapCoolDownTimes;
    CoolDowns _enemyTrapCoolDownTimes;
};

} // namespace Game
