#include "hero/attack/TriggerConditionBinding.h"

#include "hero/attack/LogicPlayerAttackBullet.h"

namespace Game {

ITriggerCondition* BindTriggerCondition(Engine::Component* conditions, const LogicPlayerAttack::AttackAction& user)
{
    auto* condition = dynamic_cast<ITriggerCondition*>(conditions);
    if (auto* bullet = dynamic_cast<LogicPlayerAttackBullet*>(conditions); bullet != nullptr && bullet->self == nullptr) {
        bullet->self = user.self;
        bullet->actionIndex = user.actionIndex;
        // The hero's scheduler never set it up: its gun needs its object to search from.
        bullet->Init();
    }
    return condition;
}

} // namespace Game
