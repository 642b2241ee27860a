/*
 * Copies the buff templates once on Awake; each blast then creates one buff per copy on the buff
 * owners of every enemy in the ring.
 */
#include "hero/bomb/BombBuffRing.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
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
        // The shared pointer goes along so that the template lives as long as the buff needs it.
        owner->CreateBuff(*tmpl, {}, nullptr, tmpl);
    }
}

void BombBuffRing::OnBomb()
{
    ForEachEnemyInRing(ringRadius, [this](Engine::GameObject* enemy) {
        if (const EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>()) {
            _giveBuffs(brain->buffOwner.get());
        }
        // This is no else branch: an enemy with both components is given the buffs through each of
        // them.
        if (const EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>()) {
            _giveBuffs(boss->buffOwner.get());
        }
    });
}

} // namespace Game
