#pragma once
// A shooting pet's target chooser: locks onto the enemy nearest to the owner hero within its
// radius and keeps it while it stays there, shooting only when the pet has a clear line to it.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "framework/runtime/GameTransform.h"
#include "hero/pet/LogicPetAttackBullet.h"

#include <optional>

namespace Game {

class LogicPetAttackBulletTarget : public Engine::Component, public LogicPetAttackBullet::IBulletTarget {
    QV_COMPONENT(LogicPetAttackBulletTarget, Engine::Component, "Game.LogicPetAttackBulletTarget")

public:
    Engine::Ref<LogicPetAttackBullet> petAttack;
    float vigilanceRadius = 12.0f;
    bool isLockTarget = true;
    QV_FIELDS(petAttack, vigilanceRadius, isLockTarget)

    bool IsCanShoot(std::optional<GameTransform>& target) override;
    // The locked enemy, also while the pet cannot shoot it.
    const GameTransform* lastTarget() const { return _lastTarget ? &*_lastTarget : nullptr; }

private:
    bool _lineOfFire(std::optional<GameTransform>& target) const;

    std::optional<GameTransform> _lastTarget;
};

} // namespace Game
