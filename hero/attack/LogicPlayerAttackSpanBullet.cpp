/*
 * Turns one gun shot into a shot at each chosen enemy in a cone. A sphere query gathers colliders,
 * a filter keeps attackable enemies within half the span angle of the muzzle's direction, and an
 * optional random draw thins them out. Each one left is passed to the base class's _doGunShoot
 * with the same damage snapshot.
 */
#include "hero/attack/LogicPlayerAttackSpanBullet.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "enemy/registry/EnemyController.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/buff/PlayerBuffs.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackSpanBullet)

void LogicPlayerAttackSpanBullet::_doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
    const Engine::Quaternion& muzzleRotation, const Game::GameTransform* /*shootTarget*/)
{
    namespace M = Engine::Math;
    const int count = Engine::Physics::OverlapSphereNonAlloc(muzzlePosition, spanLength, _temps, Engine::Physics::kAllLayers);
    const int width = Utility::SaturateToInt32(spanAngle);
    PlayerBuffs* buffs = _buffs();
    const int limit = buffs != nullptr ? buffs->CaculateBuffValueMultiply(width, Skill::BuffTmpl::Type_ShootSpanAngle, 1, actionIndex)
                                       : width;
    // The width is split between both sides: 90 gives 45 degrees left and right, and an odd 91
    // gives 45 too.
    const int half = limit / 2;

    const EnemyController* registry = EnemyController::getInstance();
    // Copied out first: shooting below may run queries that reuse the buffer.
    int size = 0;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* col = _temps[static_cast<size_t>(i)];
        Engine::GameObject* obj = col->gameObject();
        if (registry == nullptr || !registry->IsEnemyCanAttack(obj)) {
            continue;
        }
        const Engine::Vector3 v = col->transform()->position() - muzzlePosition;
        // Height is dropped, so an enemy above or below is judged by its ground direction alone.
        const Engine::Quaternion look = M::LookRotation(Engine::Vector3(v.x, 0.0f, v.z));
        if (M::Angle(look, muzzleRotation) <= static_cast<float>(half)) {
            _candidates[static_cast<size_t>(size++)] = obj;
        }
    }

    Game::GameRandom& rand = *GameLogicGlobal::getInstance()->rand;
    int taken = 0;
    for (int i = 0; i < size; ++i) {
        Engine::GameObject* candidate = _candidates[static_cast<size_t>(i)].get();
        if (attackAmountLimit != 0) {
            // Taken below the share still needed, in ten-thousandths (a roll of 10000 never passes).
            const int64_t share = static_cast<int64_t>(attackAmountLimit - taken) * 10000 / (size - i);
            // With a limit of 2 and 4 candidates the first share is 2 * 10000 / 4 = 5000; if that
            // one is passed over, the next is 2 * 10000 / 3 = 6666. Once the limit is reached the
            // share is 0 and no one else passes.
            if (static_cast<int64_t>(rand.Range(1, 10000)) >= share) {
                continue;
            }
        }
        // An earlier shot in this loop may have destroyed this candidate.
        if (candidate == nullptr) {
            continue;
        }
        const Engine::Vector3 v = candidate->transform()->position() - muzzlePosition;
        const Game::GameTransform target(candidate->transform());
        // The qualified call is needed: a virtual one would come back here and search again
        // without end.
        LogicPlayerAttackBullet::_doGunShoot(atkDamage, muzzlePosition, M::LookRotation(Engine::Vector3(v.x, 0.0f, v.z)), &target);
        ++taken;
    }
}

} // namespace Game
