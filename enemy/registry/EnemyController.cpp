/*
 * Holds the registry of living monsters and bosses, through which appearance, damage, touch and
 * removal pass. A brain counts as registered while its id maps back to it, and a death erases that
 * entry before the brain's death handler runs, so later hits on it are dropped. Spawners and
 * shared budgets feed the total and left counts. Boss health groups point into the brains' own
 * info, and a cache of components per root speeds up the attackable test.
 */
#include "enemy/registry/EnemyController.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/spawn/EnemySpawn.h"
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/move/EnemyRun.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/config/ResLoader.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/runtime/GameCustomSetting.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/squad/PlayerController.h"
#include "skill/cell/BuffCaculate.h"
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/owner/BuffOwner.h"

#include <array>
#include <limits>
#include <cmath>

#include <algorithm>

QV_REGISTER_TYPE(EnemyController)

void EnemyController::Awake()
{
    QV::QvMain::Startup();
    Utility::GameCustomSetting::Set(CustomSetting_HitEffectLimitTime, 0.3f);
    // Zeroed before the loops, because both the budgets and AddExtraEnemySpawn add to these
    // counts.
    enemyAmountTotal = 0;
    enemyAmountLeft = 0;
    _enemyAmountPreActive = 0;
    for (const EnemyAmountLimitInfo& entry : amountLimits) {
        // Key 0 means "no budget" to the spawners and to IsEnemyLimited, so it cannot name one.
        if (entry.enemyAmountLimitKey == 0) {
            Engine::Debug::LogError("enemy amount limit key must bigger than zero");
            continue;
        }
        EnemyAmountLimitInfo& kept = _amountLimitMap[entry.enemyAmountLimitKey];
        kept = entry;
        kept.realLeftEnemyAmount = entry.enemyAmountLimit;
        enemyAmountTotal = Utility::SaturatingAdd(enemyAmountTotal, entry.enemyAmountLimit);
        enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, entry.enemyAmountLimit);
    }
    for (const auto& child : gameObject()->children()) {
        if (EnemySpawn* spawn = child->GetComponent<EnemySpawn>()) {
            AddExtraEnemySpawn(spawn);
        }
    }
}

int EnemyController::enemyAmountActive() const
{
    int alive = 0;
    // Handles of destroyed enemies can linger in the list until the next UnregisterEnemy, so they
    // are skipped here. Enemies announced but not yet registered are added on top.
    for (const Engine::Ref<Engine::GameObject>& enemy : _enemies) {
        if (enemy) {
            ++alive;
        }
    }
    return Utility::SaturatingAdd(alive, _enemyAmountPreActive);
}

void EnemyController::AddExtraEnemySpawn(EnemySpawn* spawn)
{
    if (spawn == nullptr) {
        return;
    }
    spawn->OnInit(this);
    _spawns.emplace_back(spawn);
    // A spawner under a budget is counted through the budget.
    if (spawn->enemyAmountLimitKey == 0) {
        enemyAmountTotal = Utility::SaturatingAdd(enemyAmountTotal, spawn->enemyAmount);
        enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, spawn->enemyAmount);
    }
}

namespace {

void GiveBornBuffs(Skill::BuffOwner* owner, const EnemyInfo& info)
{
    if (owner == nullptr) {
        return;
    }
    Skill::BuffCaculate::InitializeEnemyBuff(*owner);
    for (const Skill::BuffTmplData& buff : info.bornBuffs) {
        owner->CreateBuff(buff);
    }
}

} // namespace

void EnemyController::OnEnemyAppear(Engine::GameObject* enemy, int bossHpTmplId)
{
    if (enemy == nullptr) {
        return;
    }
    bool registered = false;
    // An object may carry both kinds of brain: each gets an id of its own from the shared
    // sequence, while the object is registered once at the end. A repeated call for a registered
    // brain changes nothing, so its born buffs are not given twice.
    if (EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true); brain != nullptr && !_isRegistered(brain)) {
        brain->info.enemy = Engine::Ref<Engine::GameObject>(enemy);
        _enemyIdSequence = Utility::SaturatingAdd(_enemyIdSequence, 1);
        brain->info.enemyId = _enemyIdSequence;
        _enemyInfoMap[brain->info.enemyId] = Engine::Ref<EnemyAttack>(brain);
        GiveBornBuffs(brain->buffOwner.get(), brain->info);
        if (brain->info.isBoss) {
            // Comes after the id and the buffs, and may fail without undoing them: a boss whose
            // health group cannot be loaded is still registered and can be hit.
            _joinBossGroup(brain->info, brain, bossHpTmplId);
        }
        registered = true;
    }
    if (EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>(true);
        boss != nullptr && !_isRegistered(boss)) {
        boss->info.enemy = Engine::Ref<Engine::GameObject>(enemy);
        _enemyIdSequence = Utility::SaturatingAdd(_enemyIdSequence, 1);
        boss->info.enemyId = _enemyIdSequence;
        _bossInfoMap[boss->info.enemyId] = Engine::Ref<EnemyAttackSkill>(boss);
        GiveBornBuffs(boss->buffOwner.get(), boss->info);
        if (boss->info.isBoss) {
            _joinBossGroup(boss->info, boss, bossHpTmplId);
            Engine::Debug::Log("EnemyController boss " + enemy->name() + " appears");
        }
        registered = true;
    }
    if (registered) {
        RegisterEnemy(enemy);
    }
}

bool EnemyController::_isRegistered(const EnemyAttack* brain) const
{
    // The id alone is no proof: a dead brain keeps its number after its map entry is erased.
    // Comparing the stored brain also rejects one that merely carries another's id.
    if (brain == nullptr || brain->info.enemyId <= 0) {
        return false;
    }
    const auto found = _enemyInfoMap.find(brain->info.enemyId);
    return found != _enemyInfoMap.end() && found->second.get() == brain;
}

bool EnemyController::_isRegistered(const EnemyAttackSkill* brain) const
{
    if (brain == nullptr || brain->info.enemyId <= 0) {
        return false;
    }
    const auto found = _bossInfoMap.find(brain->info.enemyId);
    return found != _bossInfoMap.end() && found->second.get() == brain;
}

namespace {

// The buff side of a hit: the enemy's damage reduction, then the global extra damage (per mille)
// against enemies carrying a given buff group.
float ScaleDamage(Skill::BuffOwner* owner, float damage)
{
    if (owner == nullptr) {
        return damage;
    }
    // Damage 100 with a reduction value of 0.8 gives 80; an extra of 250 per mille then adds 20,
    // for 100 in the end.
    damage = damage * owner->GetBuffValue(Skill::BuffTypeDef::Type_DamageReduce, 1.0f);
    const int extra = Skill::BuffGlobalEffectMgr::getInstance()->CaculateEffect(
        Skill::BuffGlobalEffectMgr::EffectType::Tp_BuffGroupExistEnemyDamage, *owner);
    if (extra != 0) {
        damage = damage + damage * static_cast<float>(extra) / 1000.0f;
    }
    return damage;
}

// One registered brain's share of a hit, monster or boss alike: its reduction and global effect
// (unless `scaled` is off), health, hurt, critical and super-critical shows, knock-back, and death.
// A monster knocked back at its death falls with the knocked-down clip when `knockDownDeath`.
template <class Brain, class Records>
void DamageBrain(EnemyController& registry, Brain& brain, Records& records, Engine::GameObject* enemy, float& damage,
    int style, Engine::GameObject* killer, bool scaled, bool knockDownDeath)
{
    if (scaled) {
        // Damage is a reference, so the scaled amount also reaches the caller and the death
        // handler below.
        damage = ScaleDamage(brain.buffOwner.get(), damage);
    }
    EnemyInfo& info = brain.info;
    // A negative damage never heals.
    info.health -= std::max(0.0f, damage);
    // Its hurt handler ends the buffs that end when hurt.
    brain.OnEnemyHurt();
    // The style is a set of bits: 1 asks for the critical show, 2 for the super-critical one, and
    // 3 for both.
    if ((style & 1) != 0) {
        brain.OnEnemyBeCritical(Utility::SaturateToInt32(damage));
    }
    if ((style & 2) != 0 && brain.superCriticalEffect.has_value() && brain.superCriticalEffect->prefab) {
        // The number shown is the health left after the ordinary damage, which is then taken as
        // well. With 500 health and damage 100 it shows 400, and the enemy dies.
        brain.OnEnemyBeSuperCritical(Utility::SaturateToInt32(info.health));
        info.health = 0.0f;
    }
    const GameGlobalParam* global = GameGlobalParam::getInstance();
    EnemyRun* run = brain.run();
    if (global->beatBack && run != nullptr) {
        // Handed over even on a killing hit; EnemyRun acts on it only if its canBeatBack is set.
        run->SetBeatBack(global->beatBackSpeed, global->beatBackForce);
    }
    if (info.health > 0.0f) {
        return;
    }
    // Erased before OnEnemyDead, so that whatever the death sets off already finds this brain
    // unregistered and cannot kill it a second time.
    records.erase(info.enemyId);
    registry.UnregisterEnemy(info.enemy.get() != nullptr ? info.enemy.get() : enemy);
    if (brain.buffOwner != nullptr) {
        brain.buffOwner->Clear();
    }
    if (knockDownDeath && global->beatBack && run != nullptr && run->canBeatBack && brain.animator() != nullptr) {
        // Must be set before OnEnemyDead below, so that the style is in place when the death is
        // handled.
        brain.animator()->deadStyle = 2;
    }
    registry.enemyAmountLeft = Utility::SaturatingAdd(registry.enemyAmountLeft, -1);
    brain.OnEnemyDead(killer, damage);
}

} // namespace

void EnemyController::OnEnemyDamage(
    Engine::GameObject* enemy, float damage, int accuracy, int style, Engine::GameObject* killer)
{
    (void)accuracy;
    if (enemy == nullptr) {
        return;
    }
    if (EnemyController* registry = getInstance()) {
        registry->_onEnemyDamage(enemy, damage, style, killer, true);
    }
}

void EnemyController::OnEnemyKillSelf(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    if (EnemyController* registry = getInstance()) {
        // The largest float outweighs any finite health. Scaling is off because a reduction could
        // shrink it and extra damage could overflow it. Style 0 and no killer leave out the
        // critical shows and the credit.
        registry->_onEnemyDamage(enemy, std::numeric_limits<float>::max(), 0, nullptr, false);
    }
}

void EnemyController::_onEnemyDamage(
    Engine::GameObject* enemy, float damage, int style, Engine::GameObject* killer, bool scaled)
{
    // Keep the object alive in our hands: a death below may destroy it.
    const Engine::Ref<Engine::GameObject> target(enemy);
    if (EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true)) {
        // An unregistered monster brain ends the call here, before a boss brain on the same object
        // is considered.
        if (!_isRegistered(brain)) {
            return;
        }
        DamageBrain(*this, *brain, _enemyInfoMap, enemy, damage, style, killer, scaled, true);
    }
    if (!target) {
        return;
    }
    // The boss brain starts from the damage as the monster brain left it.
    EnemyAttackSkill* boss = target->GetComponentInChildren<EnemyAttackSkill>(true);
    // Also covers an object without a boss brain, since the test answers false for null.
    if (!_isRegistered(boss)) {
        return;
    }
    DamageBrain(*this, *boss, _bossInfoMap, enemy, damage, style, killer, scaled, false);
}

void EnemyController::OnEnemyDisappear(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true);
    if (!_isRegistered(brain)) {
        return;
    }
    // The same bookkeeping as a death, but without OnEnemyDead: the enemy leaves the registry,
    // loses its buffs and is taken off the left count.
    _enemyInfoMap.erase(brain->info.enemyId);
    UnregisterEnemy(brain->info.enemy.get() != nullptr ? brain->info.enemy.get() : enemy);
    if (brain->buffOwner != nullptr) {
        brain->buffOwner->Clear();
    }
    enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, -1);
}

bool EnemyController::IsEnemyDead(const Engine::GameObject* object) const
{
    if (object == nullptr) {
        return true;
    }
    // An object whose monster brain has not been registered yet counts as dead too, not just one
    // that was killed.
    return !_isRegistered(object->GetComponentInChildren<EnemyAttack>(true));
}

bool EnemyController::IsEnemyLimited(int limitKey) const
{
    if (limitKey == 0) {
        return false;
    }
    const auto found = _amountLimitMap.find(limitKey);
    // A nonzero key without a budget counts as used up, not as unlimited.
    return found == _amountLimitMap.end() || found->second.realLeftEnemyAmount <= 0;
}

void EnemyController::ConsumeEnemyLimit(int limitKey)
{
    if (limitKey == 0) {
        return;
    }
    const auto found = _amountLimitMap.find(limitKey);
    if (found != _amountLimitMap.end()) {
        // May pass below zero, which IsEnemyLimited treats like zero.
        found->second.realLeftEnemyAmount = Utility::SaturatingAdd(found->second.realLeftEnemyAmount, -1);
    }
}

void EnemyController::AddEnemyAmountPreActive(int amount)
{
    // The amount may be negative, and the result is held at zero: 2 announced with -5 gives 0.
    _enemyAmountPreActive = std::max(0, Utility::SaturatingAdd(_enemyAmountPreActive, amount));
}

void EnemyController::RegisterEnemy(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    if (_enemyAmountPreActive > 0) {
        // An announced enemy has become a real one, so the active sum stays the same: 3 alive and
        // 2 announced become 4 and 1.
        --_enemyAmountPreActive;
    }
    _enemies.emplace_back(enemy);
    // Caches the tree searches that IsEnemyCanAttack would otherwise repeat on each question.
    AttackRecord record{Engine::Ref<EnemyAttack>(enemy->GetComponentInChildren<EnemyAttack>(true)),
        Engine::Ref<EnemyAttackSkill>(enemy->GetComponentInChildren<EnemyAttackSkill>(true)),
        Engine::Ref<EnemyAnimator>(enemy->GetComponentInChildren<EnemyAnimator>(true))};
    // An object registered again under the same instance id gets its record overwritten, since its
    // components may have changed meanwhile.
    if (AttackRecord* kept = _attackRecords.Find(enemy->GetInstanceID())) {
        *kept = std::move(record);
        return;
    }
    // Records outlive their enemy's death (see UnregisterEnemy); those of destroyed enemies go
    // here, once they outnumber the live list, so the records stay about the live list's size.
    if (_attackRecords.size() >= 2 * _enemies.size() + 16) {
        // With 10 entries in the live list the sweep starts at 36 records. A record goes only when
        // all three handles are empty, so a surviving animator alone keeps it.
        _attackRecords.EraseIf([](int, const AttackRecord& r) {
            return r.brain.get() == nullptr && r.boss.get() == nullptr && r.animator.get() == nullptr;
        });
    }
    _attackRecords.Insert(enemy->GetInstanceID(), std::move(record));
}

void EnemyController::UnregisterEnemy(Engine::GameObject* enemy)
{
    // The attack record stays: a dead enemy is still asked about while it lies on the enemy layer,
    // and its brain, no longer registered, answers no from the record as from its tree.
    std::erase_if(_enemies, [enemy](const Engine::Ref<Engine::GameObject>& entry) {
        // Entries whose object is already gone are swept out along the way.
        return entry.get() == nullptr || entry.get() == enemy;
    });
}

bool EnemyController::IsEnemyCanAttack(const Engine::GameObject* object) const
{
    if (object == nullptr) {
        return false;
    }
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr || !Engine::LayerMask::Contains(squad->enemyLayer, object->layer())) {
        return false;
    }
    // A root registered now or before whose brain and animator are all still there answers from
    // its record; anything else searches its tree.
    if (const AttackRecord* record = _attackRecords.Find(object->GetInstanceID())) {
        const EnemyAttack* brain = record->brain.get();
        const EnemyAttackSkill* boss = record->boss.get();
        const EnemyAnimator* animator = record->animator.get();
        // A handle that was set reads absent once its object is gone (stale); resolved once.
        const bool brainStale = brain == nullptr && record->brain.id() != Engine::ObjectId{};
        const bool bossStale = boss == nullptr && record->boss.id() != Engine::ObjectId{};
        // A monster that never had a boss brain is complete, because that handle was never set. If
        // it had one that was destroyed, the handle is stale and the tree is searched instead.
        const bool complete = (brain != nullptr || boss != nullptr) && animator != nullptr && !brainStale && !bossStale;
        if (complete) {
            // The monster brain decides when both exist, as in IsEnemyCanAttackBySearch; the two
            // must keep giving the same answer, so change them together.
            return (brain != nullptr ? _isRegistered(brain) : _isRegistered(boss)) && !animator->isAppear;
        }
    }
    return IsEnemyCanAttackBySearch(object);
}

bool EnemyController::IsEnemyCanAttackBySearch(const Engine::GameObject* object) const
{
    // A null object is folded into a null squad, so the test below covers both before the layer is
    // read.
    const PlayerController* squad = object != nullptr ? PlayerController::getInstance() : nullptr;
    if (squad == nullptr || !Engine::LayerMask::Contains(squad->enemyLayer, object->layer())) {
        return false;
    }
    if (const EnemyAttack* brain = object->GetComponentInChildren<EnemyAttack>(true)) {
        // A monster brain that is present but unregistered settles the answer; the boss brain is
        // asked only when there is no monster brain.
        if (!_isRegistered(brain)) {
            return false;
        }
    } else if (!_isRegistered(object->GetComponentInChildren<EnemyAttackSkill>(true))) {
        return false;
    }
    const EnemyAnimator* animator = object->GetComponentInChildren<EnemyAnimator>(true);
    return animator != nullptr && !animator->isAppear;
}

void EnemyController::OnEnemyTouch(Engine::GameObject* enemy, Engine::GameObject* hero)
{
    if (enemy == nullptr) {
        return;
    }
    int touch = 0;
    if (const EnemyAttack* brain = enemy->GetComponentInChildren<EnemyAttack>(true)) {
        touch = brain->info.touchDamage;
    }
    if (const EnemyAttackSkill* boss = enemy->GetComponentInChildren<EnemyAttackSkill>(true)) {
        // If the object has both brains, the boss's value replaces the monster's instead of adding
        // to it.
        touch = boss->info.touchDamage;
    }
    if (touch > 0) {
        PlayerController::OnPlayerDamageTouch(hero, static_cast<float>(touch), 0, 0);
    }
}

void EnemyController::OnEnemyHitEffect(
    Engine::GameObject* enemy, const Engine::GameObject* effectPrefab, const Engine::Vector3& hitPos)
{
    EnemyAttack* brain = enemy != nullptr ? enemy->GetComponentInChildren<EnemyAttack>(true) : nullptr;
    if (brain == nullptr || Engine::Time::time() < brain->hitEffectTimeLimit) {
        return;
    }
    // Made once: the key is too long for a string's inline storage.
    static const std::string limitKey(CustomSetting_HitEffectLimitTime);
    // With the 0.3 set in Awake, an effect at time 5.0 holds back further ones on this enemy until
    // 5.3, or until the callback below clears the limit. It is set before the fetch, so a failed
    // fetch also holds them back.
    brain->hitEffectTimeLimit = Engine::Time::time() + Utility::GameCustomSetting::Get(limitKey);
    Engine::GameObject* instance = Utility::GameObjectPool::Fetch(effectPrefab, enemy);
    if (instance == nullptr) {
        return;
    }
    const Engine::Vector3 at = brain->HurtEffectPosition(hitPos);
    instance->transform()->SetPosition(at);
    const Engine::ParticleSystem* particles = instance->GetComponent<Engine::ParticleSystem>();
    // Two bare ids fit the callback's inline storage, so showing a hit effect allocates nothing.
    const Engine::ObjectId kept = instance->objectId();
    const Engine::ObjectId owner = brain->objectId();
    // Without a particle system on the instance itself, the effect is returned after 1 second.
    Utility::GameUnscaledCallback::DelayCallback(instance, particles != nullptr ? particles->duration : 1.0f,
        [kept, owner](bool) {
            // Both ids are resolved when the callback fires, because the effect or the enemy may
            // be gone by then; each is handled without regard to the other.
            if (auto* go = dynamic_cast<Engine::GameObject*>(Engine::ObjectTable::Resolve(kept))) {
                Utility::GameObjectPool::Return(go);
            }
            if (auto* alive = dynamic_cast<EnemyAttack*>(Engine::ObjectTable::Resolve(owner))) {
                alive->hitEffectTimeLimit = 0.0f;
            }
        });
}

bool EnemyController::IsPositionWalkable(const Engine::Vector3& position, float colliderRadius, float& groundY) const
{
    groundY = 0.0f;
    Engine::RaycastHit hit;
    // Starting 1 above the position still finds ground that lies slightly higher than it. With no
    // ground below, the place is not walkable and groundY stays 0.
    if (!Engine::Physics::Raycast(position + Engine::Vector3(0.0f, 1.0f, 0.0f), Engine::Vector3(0.0f, -1.0f, 0.0f), hit,
            Engine::Physics::kInfinity, Engine::Physics::kAllLayers)) {
        return false;
    }
    groundY = hit.point.y;
    std::array<Engine::Collider*, 1> found{};
    // EnemyRun passes 0 when it has no avoidance agent, and a sphere of radius 0.5 then stands in.
    const float radius = colliderRadius == 0.0f ? 0.5f : colliderRadius;
    // One slot is enough, since what matters is whether something overlaps, not how much.
    return Engine::Physics::OverlapSphereNonAlloc(
               Engine::Vector3(position.x, groundY, position.z), radius, found, collisionMask) == 0;
}

int EnemyController::EnemyBossHpInfo::currentHp() const
{
    int current = 0;
    for (const Template::BossHpTmpl& config : tmpl.configs) {
        // A boss that has not appeared yet counts with its full health, so the bar starts full.
        if (config.eInfo == nullptr) {
            current = Utility::SaturatingAdd(current, config.maxHp);
        } else if (config.eBrain && config.eInfo->maxHealth > 0.0f) {
            // The boss's own health is mapped onto its part of the bar: 150 of 600 health with a
            // part of 1000 gives 250.
            const float share = std::max(0.0f, config.eInfo->health) * static_cast<float>(config.maxHp) /
                                config.eInfo->maxHealth;
            current = Utility::SaturatingAdd(current, static_cast<int>(share));
        }
        // A bound boss that is gone has died.
    }
    return current;
}

void EnemyController::_joinBossGroup(EnemyInfo& info, Engine::Component* brain, int bossHpTmplId)
{
    auto found = _bossHpInfos.find(bossHpTmplId);
    // The group is loaded when its first boss appears and shared by later ones. A missing or
    // broken file is logged and stores nothing, so the next boss with this id tries again.
    if (found == _bossHpInfos.end()) {
        const std::string path = "Config/BossHp/" + std::to_string(bossHpTmplId);
        const std::optional<std::string> text = Game::ResLoader::TryLoadJsonTemplate(path);
        if (!text.has_value()) {
            Engine::Debug::LogError("boss health group missing: " + path);
            return;
        }
        EnemyBossHpInfo group;
        group.tmplId = bossHpTmplId;
        try {
            group.tmpl = Engine::Json::parse(*text).get<EnemyBossHpInfo::Template>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError("boss health group broken: " + path + " " + e.what());
            return;
        }
        int total = 0;
        for (EnemyBossHpInfo::Template::BossHpTmpl& config : group.tmpl.configs) {
            config.eInfo = nullptr;
            total = Utility::SaturatingAdd(total, config.maxHp);
        }
        // The maximum is the sum of all parts, including those of bosses still to come.
        group.SetMaxHp(total);
        found = _bossHpInfos.emplace(bossHpTmplId, std::move(group)).first;
    }
    for (EnemyBossHpInfo::Template::BossHpTmpl& config : found->second.tmpl.configs) {
        // Takes the first free part with this key, so two bosses with the same key fill two such
        // parts in order of appearance. A boss that matches none stays out of the bar.
        if (config.eInfo == nullptr && config.bossKeyId == info.bossKeyId) {
            config.eInfo = &info;
            config.eBrain = Engine::Ref<Engine::Component>(brain);
            return;
        }
    }
}

int EnemyController::GetBossHp(int& maxHp)
{
    maxHp = 0;
    int current = 0;
    std::optional<int> emptied;
    for (const auto& [id, group] : _bossHpInfos) {
        maxHp = Utility::SaturatingAdd(maxHp, group.maxHp());
        const int hp = group.currentHp();
        current = Utility::SaturatingAdd(current, hp);
        if (hp <= 0) {
            // Erasing inside the loop would invalidate its iterator, so the id is noted and
            // removed afterwards. The emptied group still counts in this call's maximum, and when
            // several are empty one goes per call.
            emptied = id;
        }
    }
    if (emptied.has_value()) {
        _bossHpInfos.erase(*emptied);
    }
    return current;
}

void EnemyController::ResetEnemy()
{
    // Copies, because the maps are cleared before the death handlers run: these then find an empty
    // registry and cannot disturb the loops below.
    const auto monsters = _enemyInfoMap;
    const auto bosses = _bossInfoMap;
    _enemyInfoMap.clear();
    _bossInfoMap.clear();
    _enemies.clear();
    _attackRecords.Clear();
    for (const auto& [id, brain] : monsters) {
        // The handle is checked again for each brain, as an earlier death handler may have
        // destroyed its object.
        if (EnemyAttack* alive = brain.get()) {
            if (alive->buffOwner != nullptr) {
                alive->buffOwner->Clear();
            }
            alive->OnEnemyDead(nullptr, 0.0f);
        }
    }
    for (const auto& [id, boss] : bosses) {
        if (EnemyAttackSkill* alive = boss.get()) {
            if (alive->buffOwner != nullptr) {
                alive->buffOwner->Clear();
            }
            alive->OnEnemyDead(nullptr, 0.0f);
        }
    }
    // Reset after the death handlers, so that whatever they did to the counts is overwritten
    // before the child spawners are refilled and counted anew.
    enemyAmountTotal = 0;
    enemyAmountLeft = 0;
    _enemyAmountPreActive = 0;
    for (const auto& child : gameObject()->children()) {
        if (EnemySpawn* spawn = child->GetComponent<EnemySpawn>()) {
            spawn->SetLeftEnemyAmount(spawn->enemyAmount);
            enemyAmountTotal = Utility::SaturatingAdd(enemyAmountTotal, spawn->enemyAmount);
            enemyAmountLeft = Utility::SaturatingAdd(enemyAmountLeft, spawn->enemyAmount);
        }
    }
}
