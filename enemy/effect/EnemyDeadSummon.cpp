#include "enemy/effect/EnemyDeadSummon.h"

#include "enemy/boss/EnemyBossSummonAppearThrow.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "framework/runtime/GameTransform.h"

#include <memory>

QV_REGISTER_TYPE(EnemyDeadSummon)

int EnemyDeadSummon::AnnounceAtDeath()
{
    _announced = true;
    return 1;
}

void EnemyDeadSummon::PlayEffect(Engine::GameObject* enemy)
{
    (void)enemy;
    const auto landed = std::make_shared<bool>(false);
    EnemyBossSkillSummon::EnemySummonAppear* appear = summonAppear.get();
    if (appear != nullptr) {
        const Game::GameTransform snapshot(transform());
        appear->DoAppear(summonInfo, snapshot, transform()->position(), transform()->forward(), [landed] { *landed = true; });
    }
    // A thrown summon lands later; any other appearance has either created its enemy by now or
    // found no place, and an announcement nothing will fill would keep the room from clearing.
    const auto* thrown = dynamic_cast<const EnemyBossSummonAppearThrow*>(appear);
    const bool inFlight = thrown != nullptr && thrown->throwPrefab;
    if (_announced && !*landed && !inFlight) {
        if (EnemyController* registry = EnemyController::getInstance()) {
            registry->AddEnemyAmountPreActive(-1);
        }
    }
    _announced = false;
}
