/*
 * Sets off an area effect whenever the owner raises the configured event, with no target search or
 * animation. Init adds the listener; Blast reads the owner's stats and buffs at that moment and
 * hands the effect a hit callback built from them.
 */
#include "hero/pet/LogicPetAttackBoom.h"

#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bulleteffect/BulletEffect.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetAttackDamage.h"
#include "hero/roster/PlayerInfo.h"

namespace Game {

QV_REGISTER_TYPE(LogicPetAttackBoom)

namespace {
using T = Skill::BuffTmpl;
using Time = Skill::BuffOwner::TriggerBuffTime;
} // namespace

void LogicPetAttackBoom::Init()
{
    // The listener holds a handle and checks it, so an event raised after this action is gone does
    // nothing.
    _listenOwner(triggerEvent, [act = Engine::Ref<LogicPetAttackBoom>(this)](Engine::Object*) {
        if (LogicPetAttackBoom* boom = act.get()) {
            boom->Blast();
        }
    });
}

void LogicPetAttackBoom::Blast()
{
    const std::shared_ptr<PlayerInfo>& owner = OwnerInfo();
    PlayerBuffs* buffs = OwnerBuffs();
    const int ratio = buffs != nullptr ? buffs->CaculateBuffValueMultiply(skillRatio, T::TypePet_SkillRatio, 1, attackIndex)
                                       : skillRatio;
    const PetAttackDamage snapshot(owner.get(), ratio, 0);
    const Engine::Transform* muzzle = boomMuzzle.get();
    if (boomPrefab && muzzle != nullptr) {
        BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
        extra->boomEnhance = buffs != nullptr ? buffs->CaculateBuffValue(T::Type_BoomEnhance, 0, attackIndex) : 0;
        const Engine::Vector3 at = muzzle->position();
        // The blast keeps the muzzle's x, z and rotation but lies at height 0: a muzzle at (3,
        // 1.2, 5) gives (3, 0, 5).
        BulletEffect::DoEffect(boomPrefab.get(), Engine::Vector3(at.x, 0.0f, at.z), muzzle->rotation(), 10000.0f,
            LogicPlayerAttackBullet::EnemyCheck(),
            snapshot.HitCallback(owner != nullptr ? owner->buffs : nullptr, attackIndex), extra);
    }
    // This stands outside the prefab check, so the pet-attack buffs trigger even when there was no
    // effect to create.
    if (buffs != nullptr) {
        buffs->CaculateTriggerTime(Time::Time_PetAttack, buffs, attackIndex);
    }
}

int LogicPetAttackBoom::CaculatePetAttackDamage() { return PetAttackDamage::AttackValue(OwnerInfo().get(), skillRatio, attackIndex); }

} // namespace Game
