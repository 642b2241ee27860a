#pragma once
// Lingering damage: a pooled area that hits every acceptable unit inside it once per interval, a
// set number of times, then goes back to its pool. Heroes share one cool-down per key across all
// such areas, so overlapping areas hit a hero at most once per interval; enemies are not limited.
#include "engine/Component.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/bulleteffect/LDCoolDownTimeInstance.h"
#include "hero/gun/ShootTarget.h"

#include <array>
#include <optional>

namespace Engine {
class Collider;
}

class Dot : public Engine::Component {
    QV_COMPONENT(Dot, Engine::Component, "Dot")

public:
    // The radius the template's size stands for; 0 or less: never rescaled.
    float originalScale = 0.0f;
    QV_FIELDS(originalScale)

    // A count below 1 has nothing to hit: the area goes back to its pool at once.
    void StartDot(int count, float interval, float damage, int damageCoolDownKey, float radius,
        const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra);

    void OnEnable() override;
    void Update() override;

    bool isBoom() const { return _isBoom; }
    int dotCountLeft() const { return _dotCount; }

private:
    void _hitPass();
    bool _isCoolingDown(const Engine::GameObject* unit);

    int _dotCount = 0;
    float _dotInterval = 0.0f;
    int _damageCoolDownKey = 0;
    std::optional<Game::LDCoolDownTimeInstance> _damageCoolDownInstance;
    float _damage = 0.0f;
    float _radius = 0.0f;
    Gun::ShootCheckTarget _checkFunc;
    Gun::ShootTarget _damageFunc;
    BulletExtraInfo::Ptr _extra;
    std::array<Engine::Collider*, 128> _enemies{};
    float _timeTick = 0.0f;
    bool _isBoom = false;
};
