#include "enemy/attack/EnemyAttack.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/run/GameGlobalParam.h"
#include "skill/owner/SceneBuffOwnerMgr.h"

#include <string>

QV_REGISTER_TYPE(EnemyAttack)

void EnemyAttack::Awake()
{
    buffOwner = std::make_shared<Skill::BuffOwner>();
    buffOwner->gameObject = gameObject();
    const std::weak_ptr<const void> life = buffOwner->GetLifeHandle();
    Skill::BuffOwner* owner = buffOwner.get();
    buffOwner->caculateOwnerValue = [owner, life](int type, int key) {
        if (life.expired()) {
            return 0.0f;
        }
        if (type == 5) {
            return static_cast<float>(owner->GetCustomParam(key));
        }
        return type == 3 ? GameGlobalParam::getInstance()->deadDamage : 0.0f;
    };
    Skill::SceneBuffOwnerMgr::getInstance()->AddBuffOwner(owner);
    bfSpEffect = std::make_unique<Skill::BuffSpEffect>(gameObject());
}

Engine::GameObject* EnemyAttack::_rootObj() const
{
    if (Engine::GameObject* registered = info.enemy.get()) {
        return registered;
    }
    Engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : gameObject();
}

void EnemyAttack::OnEnemyDead(Engine::GameObject* killer, float deadDamage)
{
    _killer = Engine::Ref<Engine::GameObject>(killer);
    _deadDamage = deadDamage;
    drop.DoDrop();
    // The death clip comes with the animators; until then the death ends at once.
    OnDeadTime();
}

void EnemyAttack::OnDeadTime()
{
    Engine::GameObject* root = _rootObj();
    Engine::Debug::Log("EnemyAttack kill " + std::to_string(info.enemyId) + " " + root->name() + " by " +
                     (_killer ? _killer->name() : std::string("none")));
    Engine::Destroy(root, deadShowTime);
}
