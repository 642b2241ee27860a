/*
 * Works out the damage once, then fires pooled bullets from a single point, all with the same
 * damage, target check and hit callback.
 */
#include "hero/bomb/BombBullet.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bullet/IBullet.h"

namespace Game {

QV_REGISTER_TYPE(BombBullet)

void BombBullet::OnBomb()
{
    const float d = CaculateDamage(damage, static_cast<DamageSource>(damageType), damageParam);
    // This also keeps the division below from dividing by zero.
    if (bulletAmount <= 0) {
        return;
    }
    const Engine::Vector3 here = transform()->position();
    // yPos is a world height and is not added to the bomb's own.
    const Engine::Vector3 origin(here.x, yPos, here.z);
    // Both callbacks capture nothing, so they stay valid when the bomb is gone before its bullets
    // land.
    const Gun::ShootCheckTarget check = [](Engine::GameObject* obj) {
        const EnemyController* registry = EnemyController::getInstance();
        return registry != nullptr && registry->IsEnemyCanAttack(obj);
    };
    const Gun::ShootTarget hit = [](Engine::GameObject* target, float dmg, int accuracy, int style) {
        EnemyController::OnEnemyDamage(target, dmg, accuracy, style, nullptr);
    };
    const float step = 360.0f / static_cast<float>(bulletAmount);
    for (int i = 0; i < bulletAmount; ++i) {
        // Eight bullets are 45 degrees apart, from -180 to 135; a ninth at 180 would repeat the
        // first.
        const Engine::Quaternion heading = Engine::Math::AngleAxis(step * static_cast<float>(i) - 180.0f, Engine::Math::kUp);
        Engine::GameObject* obj = Utility::GameObjectPool::Fetch(bullet.get());
        if (obj == nullptr) {
            continue;
        }
        if (IBullet* shot = obj->GetComponent<IBullet>()) {
            shot->Shoot(nullptr, origin, Engine::Math::Rotate(heading, Engine::Math::kForward), nullptr,
                Engine::Vector3(0.0f), d, check, hit, nullptr);
        }
    }
}

} // namespace Game
