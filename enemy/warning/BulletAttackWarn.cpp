/*
 * Draws the path a rebounding bullet will take, worked out anew from the muzzle's pose at each
 * warning.
 */
#include "enemy/warning/BulletAttackWarn.h"

#include "engine/Transform.h"
#include "framework/runtime/UtilFunctions.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>

QV_REGISTER_TYPE(BulletAttackWarn)

void BulletAttackWarn::OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target)
{
    (void)target;
    if (muzzle == nullptr || !lineRenderer) {
        return;
    }
    // A fraction counts as a whole further rebound: a buff value of 1.2 gives 2.
    const int rebounds =
        static_cast<int>(std::ceil(self.GetBuffValue(Skill::BuffOwner::BuffTypeDef::Type_ShootRebound, 0.0f)));
    lineRenderer->SetPositions(UtilFunctions::CreateReboundPoints(
        muzzle->position(), muzzle->forward(), yPos, rebounds, obstacleLayer, kMaxLegLength));
}
