/*
 * Throws a pooled object from the muzzle to the target and summons the enemy at its landing. The
 * flight belongs to the node component on the thrown object; everything after it happens in the
 * callback passed to DoThrow.
 */
#include "enemy/boss/EnemyBossSummonAppearThrow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameTransform.h"

QV_REGISTER_TYPE(EnemyBossSummonAppearThrow)

void EnemyBossSummonAppearThrow::DoAppear(const EnemyBossSkillSummon::EnemySummonInfo& summonInfo,
    const Game::GameTransform& appearTrans, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, std::function<void()> cbFunc)
{
    (void)muzzleDirection;
    Engine::GameObject* thrown = Utility::GameObjectPool::Fetch(throwPrefab.get());
    if (thrown == nullptr) {
        return;
    }
    // Must come before DoThrow, which takes the object's current position as the start of the arc.
    thrown->transform()->SetPositionAndRotation(
        muzzlePosition, Engine::Math::FromToRotation(muzzlePosition, appearTrans.position));
    EnemyBossSummonAppearThrowNode* node = thrown->GetOrAddComponent<EnemyBossSummonAppearThrowNode>();
    const Engine::Ref<EnemyBossSummonAppearThrow> self(this);
    const Engine::Ref<Engine::GameObject> kept(thrown);
    // The callback runs in a later frame, when the caller's reference may no longer be valid, so
    // it carries its own copy.
    const EnemyBossSkillSummon::EnemySummonInfo info = summonInfo;
    node->DoThrow(throwInfo, appearTrans.position, [self, kept, info, cbFunc = std::move(cbFunc)] {
        Engine::GameObject* landed = kept.get();
        if (landed == nullptr) {
            return;
        }
        if (EnemyBossSummonAppearThrow* appear = self.get()) {
            appear->appearEffect.Play(landed->transform());
        }
        info.DoSummon(landed->transform());
        if (cbFunc) {
            cbFunc();
        }
        // Last, since the effect and the summon still read the landed object's transform.
        Utility::GameObjectPool::Return(landed);
    });
}
