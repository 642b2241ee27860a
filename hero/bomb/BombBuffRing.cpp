#include "hero/bomb/BombBuffRing.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/Buff.h"
#include "skill/owner/BuffOwner.h"

namespace Game {

QV_REGISTER_TYPE(BombBuffRing)

void BombBuffRing::Awake()
{
    _heldBuffs.clear();
    _heldBuffs.reserve(effectBuffs.size());
    for (const Skill::BuffTmplData& tmpl : effectBuffs) {
        _heldBuffs.push_back(std::make_shared<const Skill::BuffTmplData>(tmpl));
    }
}

void BombBuffRing::_giveBuffs(Skill::BuffOwner* owner) const
{
    if (owner == nullptr) {
        return;
    }
    for (const auto& tmpl : _heldBuffs) {
        if (Skill::BuffOwner::BuffPtr bf = owner->CreateBuff(*tmpl, {}, nullptr)) {
            bf->HoldTmpl(tmpl);
        }
    }
}

void BombBuffRing::OnBomb()
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    const OverlapHits hits = OverlapHits::Sphere(transform()->position(), ringRadius, squad->enemyLayer);
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* enemy = collider->gameObject();
        if (!EnemyController::IsEnemyCanAttack(enemy)) {
            continue;
        }
        if (const EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>()) {
            _giveBuffs(brain->buffOwner.get());
        }
        if (const EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>()) {
            _giveBuffs(boss->buffOwner.get());
        }
    }
}

} // namespace Game
