/*
 * Covers two older kinds of hero logic, Player::PlayerLogic and the global PlayerLogic, and the
 * guns, attack and bomb that go with them. Damage, healing and skills enter through
 * PlayerController and PlayerManager, which must find whichever logic an object carries. The
 * fixture puts its heroes in the squad's activePlayers; falling takes them out again, after which
 * hits and heals no longer count. The attack, the guns and the bomb are tested as components on
 * objects with no hero logic beside them.
 */
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameScriptable.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/effect/PlayerHp.h"
#include "hero/move/PlayerRun.h"
#include "hero/older/BaseGun.h"
#include "hero/older/NoTargetGun.h"
#include "hero/older/PlayerAttack.h"
#include "hero/older/PlayerBomb.h"
#include "hero/older/PlayerLogic.h"
#include "hero/older/TargetGun.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/skill/Skill.h"
#include "support/ShotTest.h"

#include <memory>
#include <string>

using Engine::Vector3;

namespace {

// A gun that only counts its shots.
class CountingGun : public BaseGun {
    QV_COMPONENT(CountingGun, BaseGun, "OlderHeroTest.CountingGun")

public:
    int shots = 0;
    void Shoot() override { ++shots; }
};

} // namespace

// Stands outside both unnamed namespace blocks; they are one namespace within this file, so the
// class is visible here and in the tests below.
QV_REGISTER_TYPE(CountingGun)

namespace {

class OlderHeroTest : public TestSupport::ShotTest {
protected:
    PlayerController& squad() const { return *PlayerController::getInstance(); }

    // An animator with the demo hero's parameters ("IsDead", "IsAttack").
    static Engine::Animator* Animated(Engine::GameObject* obj)
    {
        auto* anim = obj->AddComponent<Engine::Animator>();
        anim->SetController(Engine::Resources::Load<Engine::AnimatorController>("Heroes/Hero"));
        return anim;
    }

    // A squad member carrying the older hero logic, with an animator below it.
    Player::PlayerLogic& OldHero(int tmplId, float maxHealth, bool initialized = true)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("old" + std::to_string(tmplId));
        Engine::GameObject* model = Engine::GameObject::Create("Model");
        model->transform()->SetParent(obj->transform());
        Animated(model);
        auto* logic = obj->AddComponent<Player::PlayerLogic>();
        // Filled in before Initialize, so the logic starts from this id and health and not from
        // defaults.
        logic->info.tmplId = tmplId;
        logic->info.maxHealth = maxHealth;
        // A caller passing false can look at the hero before it is ready, and then calls
        // Initialize itself.
        if (initialized) {
            logic->Initialize();
        }
        squad().activePlayers.emplace_back(obj);
        return *logic;
    }
    static bool IsDead(const Engine::GameObject* obj)
    {
        return obj->GetComponentInChildren<Engine::Animator>()->GetBool("IsDead");
    }
    bool InSquad(const Engine::GameObject* obj) const
    {
        for (const auto& p : squad().activePlayers) {
            if (p.get() == obj) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(OlderHeroTest, AFreshRecordFillsItsHealthAtTheFirstAlivenessCheck)
{
    // The check has a side effect: the first call copies maxHealth into health. Without the
    // one-time rule a hero at 0 would be refilled by the very check that should find it dead.
    PlayerOldInfo info;
    info.maxHealth = 250.0f;
    EXPECT_TRUE(info.IsAlive());
    EXPECT_FLOAT_EQ(info.health, 250.0f);
    info.health = 0.0f;
    EXPECT_FALSE(info.IsAlive()); // filled once only
}

TEST_F(OlderHeroTest, AlivenessAsksTheOlderLogicFirstAndTheOldestLast)
{
    struct Case {
        const char* what;
        bool oldLogic;
        bool initialized;
        float oldHealth;
        int ctrlHp; // -1: no hero body
        bool oldest;
        float oldestHealth;
        bool alive;
    };
    // The telling rows set sources against each other: an uninitialised older logic wins over a
    // body with 50 hp, and a body with 0 wins over an oldest logic with 100. So the first kind
    // found decides, alive or not, and the later ones have no say.
    const Case cases[] = {
        {"older logic not initialised", true, false, 100.0f, -1, false, 0.0f, false},
        {"older logic initialised", true, true, 100.0f, -1, false, 0.0f, true},
        {"older logic at 0 health", true, true, 0.0f, -1, false, 0.0f, false},
        {"older logic decides over a living body", true, false, 100.0f, 50, false, 0.0f, false},
        {"a body decides over the oldest logic", false, false, 0.0f, 0, true, 100.0f, false},
        {"oldest logic alive", false, false, 0.0f, -1, true, 1.0f, true},
        {"oldest logic at 0 health", false, false, 0.0f, -1, true, 0.0f, false},
        {"nothing of a hero", false, false, 0.0f, -1, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        Engine::GameObject* obj = Engine::GameObject::Create(c.what);
        if (c.oldLogic) {
            auto* logic = obj->AddComponent<Player::PlayerLogic>();
            if (c.initialized) {
                logic->Initialize();
            }
            // Health is written after the record is initialised, so the case's own value stands.
            // This is apart from logic->Initialize, which two rows leave out.
            logic->info.Initialize();
            logic->info.health = c.oldHealth;
        }
        if (c.ctrlHp >= 0) {
            Game::PlayerData data;
            data.tmplId = 1;
            auto info = Game::PlayerInfo::Create(data, true);
            info->hp = c.ctrlHp;
            obj->AddComponent<Game::PlayerCtrl>()->logic.info = info;
        }
        if (c.oldest) {
            auto* logic = obj->AddComponent<PlayerLogic>();
            logic->info.Initialize();
            logic->info.health = c.oldestHealth;
        }
        EXPECT_EQ(PlayerController::IsPlayerCanAttack(obj), c.alive) << c.what;
    }
}

TEST_F(OlderHeroTest, HitsAndHealsMoveTheOlderHealthUntilItFalls)
{
    Player::PlayerLogic& hero = OldHero(1, 100.0f);
    Engine::GameObject* obj = hero.gameObject();
    PlayerRun* run = obj->AddComponent<PlayerRun>();
    auto reduce = hero.buffOwner->CreateBuff(Keep(Make(T::Type_DamageReduce, 0, 0.5f)));
    hero.buffOwner->SetBuffParam(T::Type_Protect, 10.0f);
    GameGlobalParam& param = *GameGlobalParam::getInstance();
    // A gun raises these while it reports a hit; here they are set by hand, so the damage call
    // finds a push to pass on to PlayerRun.
    param.beatBack = true;
    param.beatBackSpeed = 15.0f;
    param.beatBackForce = Vector3(0.0f, 0.0f, 2.0f);

    // 50 halved to 25, the shield takes 10: no dodge, no class reduction, no int truncation.
    PlayerController::OnPlayerDamageNear(obj, 50.0f, 0, 0);
    param.beatBack = false;
    EXPECT_FLOAT_EQ(hero.info.health, 85.0f);
    // The -1 is the fallback for a missing parameter, so 0 means a shield that is still recorded
    // but used up.
    EXPECT_FLOAT_EQ(hero.buffOwner->GetBuffParam(T::Type_Protect, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(run->_beatBackSpeed, 15.0f);
    // The shield is empty now, so 0.5 is only halved: 85 - 0.25 = 84.75.
    PlayerController::OnPlayerDamage(obj, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(hero.info.health, 84.75f);

    PlayerController::OnPlayerRecover(obj, 40.0f);
    EXPECT_FLOAT_EQ(hero.info.health, 124.75f); // no cap

    // The counter is shared, global state, so falls are counted from here and not from 0.
    const int deaths = Game::GameLogicGlobal::getInstance()->heroDeadCount;
    // Even halved to 500 this is far more than the 124.75 left.
    PlayerController::OnPlayerDamage(obj, 1000.0f, 0, 0);
    EXPECT_LE(hero.info.health, 0.0f);
    EXPECT_FALSE(InSquad(obj));
    EXPECT_TRUE(IsDead(obj));
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->heroDeadCount, deaths + 1);
    EXPECT_TRUE(log.Contains("PlayerController older player1 fell"));
    const float left = hero.info.health;
    PlayerController::OnPlayerRecover(obj, 50.0f);
    PlayerController::OnPlayerDamage(obj, 10.0f, 0, 0);
    EXPECT_FLOAT_EQ(hero.info.health, left); // the fallen are neither healed nor hit again

    // The oldest logic: plain health, no buffs, and its death shows on its own animator.
    Engine::GameObject* oldest = Engine::GameObject::Create("oldest");
    Animated(oldest);
    auto* logic = oldest->AddComponent<PlayerLogic>();
    squad().activePlayers.emplace_back(oldest);
    PlayerController::OnPlayerDamageTrap(oldest, 30.0f, 0, 0);
    PlayerController::OnPlayerRecover(oldest, 5.0f);
    // 100 - 30 + 5 = 75, the 100 being what the record starts with, as the test sets no health.
    EXPECT_FLOAT_EQ(logic->info.health, 75.0f);
    PlayerController::OnPlayerDamage(oldest, 75.0f, 0, 0);
    EXPECT_FALSE(InSquad(oldest));
    EXPECT_TRUE(oldest->GetComponent<Engine::Animator>()->GetBool("IsDead"));
    // Still one more than before: the oldest logic's fall does not add to the count.
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->heroDeadCount, deaths + 1);
}

TEST_F(OlderHeroTest, AtItsDeadTimeTheHeroSinksFromTheGroundAndGoes)
{
    Player::PlayerLogic& hero = OldHero(1, 100.0f);
    Engine::GameObject* obj = hero.gameObject();
    obj->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    Steps(5);
    EXPECT_EQ(obj->transform()->position().y, 1.0f); // a day to go before it would sink
    // Turns false once the object is destroyed; obj itself must not be used after that.
    const Engine::Ref<Engine::GameObject> ref(obj);
    hero.OnDeadTime();
    EXPECT_FLOAT_EQ(hero.deadDownTime(), 0.8f);
    Steps(40); // 0.8 s: not yet
    // The tolerance covers one early frame of sinking: 0.2 a second x 0.02 s = 0.004.
    EXPECT_NEAR(obj->transform()->position().y, 1.0f, 0.005f);
    Steps(50); // 1 s of sinking at 0.2 a second
    EXPECT_NEAR(obj->transform()->position().y, 0.8f, 0.01f);
    // 40 + 50 + 20 frames of 20 ms are 2.2 s, past the end at 2.
    Steps(20);
    EXPECT_FALSE(ref); // gone 2 s after its dead time
}

TEST_F(OlderHeroTest, SquadSkillsReachTheOlderBuffOwnerAndLeaveIt)
{
    Player::PlayerLogic& first = OldHero(1, 100.0f);
    Player::PlayerLogic& second = OldHero(2, 100.0f);
    Skill::SkillTemplate tmpl;
    tmpl.buffs.push_back(Make(T::Type_DamageReduce, 0, 0.5f));
    tmpl.buffs.push_back(Make(T::Type_Health, 0, 20.0f)); // an instant heal
    const auto skill = std::make_shared<Skill::Skill>(tmpl);
    Skill::SkillTemplate boundTmpl;
    boundTmpl.buffs.push_back(Make(T::Type_Health, 0, -30.0f)); // an instant hit
    const auto bound = std::make_shared<Skill::Skill>(boundTmpl);
    // Binds this skill to the hero with template id 2; the first skill has no such tie and reaches
    // both.
    bound->playerTmplId = 2;

    PlayerManager::DoSkillAdd(skill);
    // The order matters: the reduction from the first skill must be in place before the bound hit
    // lands.
    PlayerManager::DoSkillAdd(bound);
    for (Player::PlayerLogic* hero : {&first, &second}) {
        EXPECT_FLOAT_EQ(hero->buffOwner->GetBuffValue(T::Type_DamageReduce, 1.0f), 0.5f);
        // One, not two: the instant heal is spent at once and leaves no buff to remove later.
        EXPECT_EQ(hero->skillBuffCount(skill->GetInstanceID()), 1u);
        EXPECT_EQ(hero->info.skills.front(), skill);
    }
    EXPECT_FLOAT_EQ(first.info.health, 120.0f);
    // 100 + 20 = 120, then 30 x 0.5 = 15 comes off.
    EXPECT_FLOAT_EQ(second.info.health, 105.0f); // the skill's own reduction halves the bound hit
    EXPECT_EQ(first.info.skills.size(), 1u); // the bound skill is hero 2's alone

    PlayerManager::DoSkillAdd(skill); // held already: no second set of buffs
    EXPECT_EQ(first.buffOwner->GetBuffMap().size(), 1u);
    PlayerManager::DoSkillRemove(skill);
    // With no buff left the fallback of 1 comes back, which as a factor leaves damage whole.
    EXPECT_FLOAT_EQ(first.buffOwner->GetBuffValue(T::Type_DamageReduce, 1.0f), 1.0f);
    EXPECT_TRUE(first.buffOwner->GetBuffMap().empty());
    EXPECT_EQ(first.skillBuffCount(skill->GetInstanceID()), 0u);
    EXPECT_EQ(second.info.skills.size(), 1u);
}

TEST_F(OlderHeroTest, WalkAndBarFollowTheOlderLogicAndNoGunAssetStartsShooting)
{
    Player::PlayerLogic& hero = OldHero(1, 100.0f, false);
    Engine::GameObject* obj = hero.gameObject();
    PlayerRun* run = obj->AddComponent<PlayerRun>();
    squad().isMoving = true;
    squad().moveDirection = Vector3(0.0f, 0.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(obj->transform()->position(), Vector3(0.0f)); // held until initialised
    hero.Initialize();
    // Initialize is what connects the walk to the hero's buffs: the run now points at the owner
    // that the logic holds.
    EXPECT_EQ(run->buffOwner, hero.buffOwner.get());
    Frames(3);
    EXPECT_GT(obj->transform()->position().z, 0.0f);
    squad().isMoving = false;

    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    bar->AddComponent<Engine::Slider>();
    auto* group = bar->AddComponent<Engine::CanvasGroup>();
    auto* hp = bar->AddComponent<PlayerHp>();
    hp->pLogic = &hero;
    Frames(1);
    EXPECT_EQ(group->alpha, 0.0f); // full health
    PlayerController::OnPlayerDamage(obj, 40.0f, 0, 0);
    Frames(1);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Slider>()->value, 60.0f);
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Slider>()->maxValue, 100.0f);

    // A data asset that is no gun: the shooting finds nothing to start.
    auto asset = std::make_unique<GameScriptable>();
    // The test owns the asset and hands out a plain pointer. This hero gets it after its own
    // Initialize, so the second logic below is the one that binds it.
    hero.gunLogic = asset.get();
    Engine::GameObject* other = Engine::GameObject::Create("other");
    auto* shooter = other->AddComponent<Player::PlayerLogic>();
    shooter->gunLogic = asset.get();
    shooter->Initialize();
    // Initialize ties the asset to the object of the logic that holds it.
    EXPECT_EQ(asset->gameObject(), other);
    shooter->StartShoot();
    EXPECT_FALSE(shooter->isShooting());
    shooter->StopShoot();
}

TEST_F(OlderHeroTest, TheOlderAttackShootsWhileAnEnemyIsNearAndStopsWhenDead)
{
    Engine::GameObject* obj = Engine::GameObject::Create("hero");
    Engine::Animator* anim = Animated(obj);
    auto* gun = obj->AddComponent<CountingGun>();
    gun->shootInterval = 0.1f;
    auto* attack = obj->AddComponent<PlayerAttack>();
    attack->gun = gun;
    // The enemy goes from 4, inside the radius, to 8, outside, and last to 1, inside again.
    attack->vigilanceRadius = 5.0f;
    attack->enemyLayer = kEnemyMask;
    EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.0f, 4.0f));

    Steps(1);
    EXPECT_TRUE(gun->IsShooting());
    EXPECT_TRUE(anim->GetBool("IsAttack"));
    Steps(50); // one second of 20 ms frames: a shot each 0.1 s of frame time
    // A shot takes five 20 ms frames, or six if rounding leaves the sum just short of 0.1: 50 / 5
    // = 10 and 50 / 6 = 8 in whole shots.
    EXPECT_GE(gun->shots, 8);
    EXPECT_LE(gun->shots, 10);

    enemy.transform()->SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    Steps(30); // past the next check, 0.5 s on
    EXPECT_FALSE(gun->IsShooting());
    EXPECT_FALSE(anim->GetBool("IsAttack"));
    const int shots = gun->shots;
    enemy.transform()->SetPosition(Vector3(0.0f, 0.0f, 1.0f));
    // This object has no hero logic, so the animator's flag alone tells the attack that the hero
    // is dead; the enemy at 1 would otherwise start it again.
    anim->SetBool("IsDead", true);
    Steps(50);
    EXPECT_FALSE(gun->IsShooting());
    EXPECT_EQ(gun->shots, shots);
}

TEST_F(OlderHeroTest, TheTargetGunAimsAtTheNearestAttackableEnemyAndTheOtherGunStraightOn)
{
    Engine::GameObject* hero = Engine::GameObject::Create("hero");
    Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle");
    muzzle->transform()->SetParent(hero->transform());
    muzzle->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.5f));
    auto* gun = hero->AddComponent<TargetGun>();
    gun->shootRange = 5.0f;
    gun->muzzle = muzzle->transform();
    gun->player = hero->transform();
    gun->enemyLayer = kEnemyMask;
    gun->isPrefab = true;
    gun->bullet = RecordingTemplate();
    gun->damage = 7.0f;

    EXPECT_EQ(gun->NearestEnemy(), nullptr);
    // With no enemy in reach the gun must return without making a bullet.
    gun->Shoot();
    EXPECT_TRUE(Shots().empty()); // no one to shoot at
    AddTarget(Vector3(0.0f, 0.0f, 6.0f));        // beyond the overlap
    EnemyAttack& near = AddTarget(Vector3(5.0f, 0.0f, 0.0f)); // squared 25 < 16 + 25
    EXPECT_EQ(gun->NearestEnemy(), near.gameObject());

    gun->Shoot();
    ASSERT_EQ(Shots().size(), 1u);
    const TestSupport::RecordingBullet::Shot& shot = Shots().front();
    EXPECT_EQ(shot.target, near.transform());
    EXPECT_FLOAT_EQ(shot.damage, 7.0f);
    EXPECT_NEAR(hero->transform()->forward().x, 1.0f, 1e-5f); // turned to the enemy
    const float health = near.info.health;
    shot.damageFunc(near.gameObject(), 3.0f, 0, 0);
    EXPECT_LT(near.info.health, health);

    auto* straight = hero->AddComponent<NoTargetGun>();
    straight->muzzle = muzzle->transform();
    straight->player = hero->transform();
    straight->bulletPrefab = RecordingTemplate();
    straight->damage = 4.0f;
    // The first gun has turned the hero to +x and the muzzle is its child, so straight on is now
    // +x, not +z.
    straight->Shoot();
    ASSERT_EQ(Shots().size(), 1u); // the template starts its record anew
    // This gun passes no target and a zero target position; the direction is what the bullet has
    // to go by.
    EXPECT_EQ(Shots().front().target, nullptr);
    EXPECT_EQ(Shots().front().targetPosition, Vector3(0.0f));
    EXPECT_NEAR(Shots().front().direction.x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Shots().front().damage, 4.0f);
}

TEST_F(OlderHeroTest, TheBombPushesAndHurtsNearBodiesAndWithoutAControllerOnlySaysSo)
{
    // Its top face is at y = 0, where the pushed enemy, starting at 0.5, must end.
    AddWall(Vector3(0.0f, -0.5f, 0.0f), Vector3(60.0f, 1.0f, 60.0f)); // the ground
    Engine::GameObject* obj = Engine::GameObject::Create("hero");
    obj->transform()->SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    auto* bomb = obj->AddComponent<PlayerBomb>();
    bomb->mask = kEnemyMask;
    EnemyAttack& pushed = AddTarget(Vector3(2.0f, 0.5f, 0.0f));
    pushed.gameObject()->AddComponent<Engine::Rigidbody>();
    EnemyAttack& noBody = AddTarget(Vector3(0.0f, 0.5f, 3.0f));
    EnemyAttack& far = AddTarget(Vector3(-11.0f, 0.5f, 0.0f));
    far.gameObject()->AddComponent<Engine::Rigidbody>();
    const float full = pushed.info.health;

    // Two presses but one message: the lack of a controller is reported once, and nobody is hurt.
    for (int i = 0; i < 2; ++i) {
        Engine::Input::TapButton("Fire1");
        Frames(3);
    }
    EXPECT_EQ(log.Count("PlayerBomb hero has no enemy controller"), 1);
    EXPECT_FLOAT_EQ(pushed.info.health, full);

    bomb->_controller = EnemyController::getInstance();
    Engine::Input::TapButton("Fire1");
    Frames(3);
    // 2 units off: push (10 - 2) / 10 x 40 = 32, moved 32 / 40 further out, onto the ground.
    EXPECT_NEAR(pushed.transform()->position().x, 2.8f, 1e-5f);
    EXPECT_NEAR(pushed.transform()->position().y, 0.0f, 1e-5f);
    // The push strength of 32 is also the damage dealt, with 1 of room in the check.
    EXPECT_NEAR(pushed.info.health, full - 32.0f, 1.0f);
    // 3 units off, well within the reach of 10, yet neither moved nor hurt: an enemy without a
    // rigidbody is passed over.
    EXPECT_EQ(noBody.transform()->position(), Vector3(0.0f, 0.5f, 3.0f));
    EXPECT_FLOAT_EQ(noBody.info.health, full);
    // This one has a rigidbody, but at 11 it lies beyond the reach.
    EXPECT_FLOAT_EQ(far.info.health, full);
}

} // namespace
