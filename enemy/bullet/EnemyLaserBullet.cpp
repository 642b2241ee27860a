/*
 * Resolves a bouncing laser shot within one call to Shoot: the path is built into _points, then
 * each leg gets a pooled beam piece and a raycast that deals the damage. The pieces are only the
 * picture of the shot. After displayDuration, _finish returns them and the bullet itself to the
 * pool.
 */
#include "enemy/bullet/EnemyLaserBullet.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "framework/runtime/UtilFunctions.h"

#include <span>

QV_REGISTER_TYPE(EnemyLaserBullet)

// Room for the longest path once, when the bullet is made: pooled bullets shoot again and again.
void EnemyLaserBullet::Awake() { _points.reserve(MaxTileCount + 1); }

void EnemyLaserBullet::Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform* target, const Engine::Vector3& targetPosition,
    float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
    const BulletExtraInfo::Ptr& extra)
{
    (void)self;
    (void)target;
    (void)targetPosition;
    const int rebounds = extra ? extra->reboundAmount : 0;
    // Each rebound adds a leg and each leg needs a slot in _tiles: 3 rebounds fill all 4, and a
    // fourth is refused.
    if (rebounds + 1 > MaxTileCount || rebounds < 0) {
        QV::QvMain::QuitGame("reboundCount is too large");
        Utility::GameObjectPool::Return(gameObject());
        return;
    }
    const int accuracy = extra ? extra->accuracy : 0;
    const int style = extra ? extra->style : 0;
    UtilFunctions::CreateReboundPoints(
        muzzlePosition, muzzleDirection, muzzlePosition.y, rebounds, obstacleLayer, kMaxLegLength, _points);
    // Three points make two legs. Writing i + 1 on the left avoids size() - 1, which would wrap
    // around on an empty path.
    for (size_t i = 0; i + 1 < _points.size() && i < _tiles.size(); ++i) {
        const Engine::Vector3 from = _points[i];
        const Engine::Vector3 leg = _points[i + 1] - from;
        const float length = Engine::Math::Magnitude(leg);
        // A leg without length has no direction and would divide by zero; its slot stays empty.
        if (length <= 0.0f) {
            continue;
        }
        const Engine::Vector3 dir = leg / length;
        if (Engine::GameObject* tile = Utility::GameObjectPool::Fetch(laserTile.get())) {
            _tiles[i] = Engine::Ref<Engine::GameObject>(tile);
            Engine::Transform* t = tile->transform();
            // The piece sits at the middle of the leg and is stretched along z: a leg from z 0 to
            // z 10 gives position 5 and scale 10.
            t->SetPositionAndRotation(from + leg / 2.0f, Engine::Math::LookRotation(dir));
            // Starting at zero width makes the yoyo end at zero too. With a displayDuration of 0.5
            // each way takes 0.225 s, so the piece has closed at 0.45 s, just before _finish.
            t->SetLocalScale(Engine::Vector3(0.0f, 1.0f, length));
            // Widens and narrows once over the display time.
            Engine::Tweens::Scale(t, Engine::Vector3(1.2f, 1.0f, length), 0.45f * displayDuration)
                .SetLoops(2, Engine::LoopType::Yoyo)
                .SetTarget(t);
        }
        const Engine::Ray ray{from, dir};
        // The buffer holds 128 hits and is shared by the legs, so only the first hits entries
        // belong to this one. A target crossed by two legs is checked on both.
        const int hits = Engine::Physics::RaycastNonAlloc(ray, std::span<Engine::RaycastHit>(_targets), length);
        for (int h = 0; h < hits; ++h) {
            const Engine::Collider* collider = _targets[static_cast<size_t>(h)].collider;
            Engine::GameObject* hit = collider != nullptr ? collider->gameObject() : nullptr;
            if (hit != nullptr && checkFunc(hit)) {
                damageFunc(hit, damage, accuracy, style);
            }
        }
    }
    // Real time: a battle pause does not hold the flash.
    Utility::GameUnscaledCallback::DelayCallback(gameObject(), displayDuration, [this](bool) { _finish(); });
}

int EnemyLaserBullet::tileCount() const
{
    int n = 0;
    for (const Engine::Ref<Engine::GameObject>& tile : _tiles) {
        n += tile ? 1 : 0;
    }
    return n;
}

void EnemyLaserBullet::_finish()
{
    for (Engine::Ref<Engine::GameObject>& tile : _tiles) {
        if (Engine::GameObject* go = tile.get()) {
            // A tween left running would go on scaling the piece after the pool has handed it out
            // again.
            Engine::Tweens::Kill(go->transform());
            Utility::GameObjectPool::Return(go);
        }
        tile = {};
    }
    // The pieces go back either way, but a destroyed bullet must not enter the pool.
    if (!IsDestroyed()) {
        Utility::GameObjectPool::Return(gameObject());
    }
}
