#pragma once
// A bullet attack whose every gun shot becomes one gun shot at each enemy inside a cone ahead of
// the muzzle, optionally at most a few of them drawn at random.
#include "hero/attack/LogicPlayerAttackBullet.h"

#include <array>

namespace Engine {
class Collider;
}

namespace Game {

class LogicPlayerAttackSpanBullet : public LogicPlayerAttackBullet {
    QV_COMPONENT(LogicPlayerAttackSpanBullet, LogicPlayerAttackBullet, "Game.LogicPlayerAttackSpanBullet")

public:
    float spanAngle = 0.0f;
    float spanLength = 0.0f;
    // 0: every candidate.
    int attackAmountLimit = 0;
    QV_FIELDS(spanAngle, spanLength, attackAmountLimit)

protected:
    void _doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* shootTarget) override;

private:
    std::array<Engine::Collider*, 256> _temps{};
    // Candidates of one shot; a fixed buffer, since the query gives at most 256.
    std::array<Engine::Ref<Engine::GameObject>, 256> _candidates{};
};

} // namespace Game
