#include "enemy/attack/EnemyAttack.h"

#include "framework/run/GameGlobalParam.h"
#include "skill/owner/SceneBuffOwnerMgr.h"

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
