#pragma once
// The battle scene's enemy registry and the one damage entry for enemies: the enemies alive or
// announced, the counts rooms and waves read, the amount budgets spawners share, and the binding
// of spawners.
#include "enemy/registry/EnemyInfo.h"
#include "engine/GameObject.h"
#include "engine/KeptContainers.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "framework/container/IdMap.h"
#include "framework/core/GameSingleton.h"

#include <map>
#include <vector>

class EnemyAnimator;
class EnemyAttack;
class EnemyAttackSkill;
class EnemySpawn;

class EnemyController : public GameSingleton::SingletonBehaviour<EnemyController> {
    QV_COMPONENT(EnemyController, GameSingleton::SingletonBehaviour<EnemyController>, "EnemyController")

public:
    class EnemyAmountLimitInfo {
        QV_TYPE_NAME("EnemyController.EnemyAmountLimitInfo")

    public:
        int enemyAmountLimit = 0;
        // Above 0.
        int enemyAmountLimitKey = 0;
        int realLeftEnemyAmount = 0;

        QV_JSON(EnemyAmountLimitInfo, enemyAmountLimit, enemyAmountLimitKey)
    };

    // One boss health group: the bosses of a bar and the share of the bar each stands for.
    class EnemyBossHpInfo {
    public:
        class Template {
            QV_TYPE_NAME("EnemyController.EnemyBossHpInfo.Template")

        public:
            class BossHpTmpl {
                QV_TYPE_NAME("EnemyController.EnemyBossHpInfo.Template.BossHpTmpl")

            public:
                int bossKeyId = 0;
                int maxHp = 0;
                // The boss bound to this share; empty until one appears.
                EnemyInfo* eInfo = nullptr;
                Engine::Ref<Engine::Component> eBrain;

                QV_JSON(BossHpTmpl, bossKeyId, maxHp)
            };

            std::vector<BossHpTmpl> configs;

            QV_JSON(Template, configs)
        };

        Template tmpl;
        int tmplId = 0;
        int maxHp() const { return _maxHp; }
        int currentHp() const;
        void SetMaxHp(int maxHp) { _maxHp = maxHp; }

    private:
        int _maxHp = 0;
    };

    static constexpr const char* CustomSetting_HitEffectLimitTime = "HitEffectLimitTime";

    // Layers whose colliders make a position unwalkable.
    int collisionMask = 0;
    // Shared enemy budgets, set in the scene.
    std::vector<EnemyAmountLimitInfo> amountLimits;
    QV_FIELDS(collisionMask, amountLimits)

    // Enemies the scene expects in all.
    int enemyAmountTotal = 0;
    // Enemies still to appear or die.
    int enemyAmountLeft = 0;

    void Awake() override;

    // Registered enemies plus enemies announced but not yet appeared.
    int enemyAmountActive() const;

    // Binds a spawner and, when it has no budget key, counts its enemies.
    void AddExtraEnemySpawn(EnemySpawn* spawn);

    // A freshly built enemy enters the registry (its brain gets an id).
    void OnEnemyAppear(Engine::GameObject* enemy, int bossHpTmplId);
    // The damage entry of the scene's registry. style bit 0: critical, bit 1: super-critical;
    // accuracy is not used; the killer (a hero, or none) is credited with a kill. The damage is
    // scaled by the enemy's damage reduction and the global extra damage of its buff groups.
    static void OnEnemyDamage(Engine::GameObject* enemy, float damage, int accuracy, int style, Engine::GameObject* killer);
    // An enemy killed by its own blast: no reduction or global effect can save it, and no hero is
    // credited; death, drops and counters as for any death.
    static void OnEnemyKillSelf(Engine::GameObject* enemy);
    // A living monster leaves without a kill.
    void OnEnemyDisappear(Engine::GameObject* enemy);
    // True when the object has no monster brain or its brain is not registered.
    bool IsEnemyDead(const Engine::GameObject* object) const;
    // On the heroes' enemy layers, registered, and past its appear phase.
    bool IsEnemyCanAttack(const Engine::GameObject* object) const;
    // The same answer from searching the object's tree: what the records answer as.
    bool IsEnemyCanAttackBySearch(const Engine::GameObject* object) const;
    // Body contact with a hero.
    void OnEnemyTouch(Engine::GameObject* enemy, Engine::GameObject* hero);
    // One pooled hit effect, throttled per enemy.
    void OnEnemyHitEffect(Engine::GameObject* enemy, const Engine::GameObject* effectPrefab, const Engine::Vector3& hitPos);
    // Ground under the position and no collider of collisionMask within the radius (0: 0.5).
    bool IsPositionWalkable(const Engine::Vector3& position, float colliderRadius, float& groundY) const;
    // Health of all boss groups now and at most; an emptied group goes (one per call).
    int GetBossHp(int& maxHp);
    // Kills every registered enemy without credit and starts the spawners over.
    void ResetEnemy();

    // Budgets: key 0 is never limited, an unknown key always is.
    bool IsEnemyLimited(int limitKey) const;
    void ConsumeEnemyLimit(int limitKey);
    // Enemies that will appear later (summons, enemies made by a death) count as active from now.
    void AddEnemyAmountPreActive(int amount);
    void AnnounceEnemy() { AddEnemyAmountPreActive(1); }

    // An enemy object entering the registry's live list, and leaving it at its death.
    void RegisterEnemy(Engine::GameObject* enemy);
    void UnregisterEnemy(Engine::GameObject* enemy);

    const std::vector<Engine::Ref<EnemySpawn>>& spawns() const { return _spawns; }

private:
    bool _isRegistered(const EnemyAttack* brain) const;
    bool _isRegistered(const EnemyAttackSkill* brain) const;
    void _onEnemyDamage(Engine::GameObject* enemy, float damage, int style, Engine::GameObject* killer, bool scaled);
    void _joinBossGroup(EnemyInfo& info, Engine::Component* brain, int bossHpTmplId);

    std::map<int, EnemyBossHpInfo> _bossHpInfos;

    std::map<int, EnemyAmountLimitInfo> _amountLimitMap;
    // The registry: enemy id to the brain holding the record (a monster's or a boss's).
    // A node per live enemy, kept for the next one.
    Engine::KeptMap<int, Engine::Ref<EnemyAttack>> _enemyInfoMap;
    Engine::KeptMap<int, Engine::Ref<EnemyAttackSkill>> _bossInfoMap;
    int _enemyIdSequence = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _enemies;
    std::vector<Engine::Ref<EnemySpawn>> _spawns;
    int _enemyAmountPreActive = 0;

    // What a target search asks of a registered enemy's root, found once when it enters the
    // live list rather than at every question.
    struct AttackRecord {
        Engine::Ref<EnemyAttack> brain;
        Engine::Ref<EnemyAttackSkill> boss;
        Engine::Ref<EnemyAnimator> animator;
    };
    Utility::IdMap<AttackRecord> _attackRecords;
};
