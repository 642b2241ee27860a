#include "enemy/target/EnemyTarget.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "hero/squad/PlayerController.h"

QV_REGISTER_TYPE(EnemyTarget)

void EnemyTarget::OnEnable()
{
    Engine::Transform* parent = transform()->parent();
    _bornPosition = parent != nullptr ? parent->position() : transform()->position();
    CalculateTarget();
}

void EnemyTarget::FixedUpdate()
{
    _checkTargetTimeTick -= Engine::Time::fixedDeltaTime();
    if (_checkTargetTimeTick <= 0.0f) {
        _checkTargetTimeTick = 0.5f;
        CalculateTarget();
    }
}

void EnemyTarget::CalculateTarget()
{
    target = Engine::Ref<Engine::GameObject>();
    PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    const Engine::Vector3 self = transform()->position();
    const float r = vigilanceRadius;
    float best = 9999999.0f;
    // Pets draw no attention yet: the squad lists none.
    for (const Engine::Ref<Engine::GameObject>& hero : squad->activePlayers) {
        if (!hero) {
            continue;
        }
        const Engine::Vector3 at = hero->transform()->position();
        const float distance = Engine::Math::Distance(self, at);
        bool qualifies = false;
        if (isUseBornPosition) {
            const Engine::Vector3 fromBorn = at - _bornPosition;
            qualifies = Engine::Math::Dot(fromBorn, fromBorn) < r * r;
        } else {
            qualifies = distance <= r;
        }
        if (qualifies && (!target || distance < best)) {
            target = hero;
            best = distance;
        }
    }
}
