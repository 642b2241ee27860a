/*
 * Draws a landing point around the object and leaves the flight to a throw node on the same
 * object, passing on its completion as the end of the entrance.
 */
#include "enemy/appear/EnemyAppearThrow.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <cmath>

QV_REGISTER_TYPE(EnemyAppearThrow)

void EnemyAppearThrow::StartAppear(Callback callback)
{
    const float angle = Engine::Random::Range(0.0f, 6.2831855f);
    // Radii of 2 and 5 give a draw from 0 to 3 plus 2, so distances from 2 to 5.
    const float distance = Engine::Random::Range(0.0f, randRadiusMax - randRadiusMin) + randRadiusMin;
    const Engine::Vector3 target =
        transform()->position() + Engine::Vector3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
    EnemyBossSummonAppearThrowNode* node = gameObject()->GetOrAddComponent<EnemyBossSummonAppearThrowNode>();
    const Engine::Ref<EnemyAppearThrow> self(this);
    node->DoThrow(throwInfo, target, [self, callback = std::move(callback)] {
        // The object may be gone when the throw ends; then nobody is called.
        if (EnemyAppearThrow* move = self.get(); move != nullptr && callback) {
            callback(move);
        }
    });
}
