#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/SphereCollider.h"
#include "framework/config/ResLoader.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/LogicPet.h"
#include "hero/pet/PetCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "skill/skill/Skill.h"
#include "hero/squad/PlayerController.h"
#include "support/SquadScene.h"

namespace {

class DemoPetTest : public TestSupport::SquadScene {
protected:
    // A registered enemy past its appear phase, on the heroes' target layer, that does not fall.
    Engine::GameObject* Enemy(const Engine::Vector3& at)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Dummy");
        obj->SetActive(false);
        auto* brain = obj->AddComponent<EnemyAttack>();
        brain->info.maxHealth = 1.0e9f;
        brain->info.health = 1.0e9f;
        obj->SetActive(true);
        obj->SetLayer(11);
        obj->transform()->SetPosition(at);
        obj->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        obj->AddComponent<EnemyAnimator>()->isAppear = false;
        EnemyController* registry = EnemyController::getInstance();
        if (registry == nullptr) {
            registry = Engine::GameObject::Create("EnemyController")->AddComponent<EnemyController>();
        }
        registry->OnEnemyAppear(obj, 0);
        return obj;
    }
};

TEST_F(DemoPetTest, TheShotgunHerosPetKeepsUpWithTheSquad)
{
    Build(3);
    ASSERT_EQ(squad->activePets.size(), 1u);
    ASSERT_EQ(Hero(2).logic.info->tmplId, 3);
    const Engine::GameObject* pet = nullptr;
    for (const Game::LogicPet* p : squad->activePets) {
        if (p->info.owner.Get() == &Hero(2).logic) {
            pet = p->gameObject.get();
        }
    }
    ASSERT_NE(pet, nullptr);
    const Engine::Transform* owner = Hero(2).transform();
    Engine::Input::TouchDown(0, {540, 960});
    Frames(1);
    Engine::Input::TouchMove(0, {840, 960});
    Seconds(1.0);
    EXPECT_GT(owner->position().x, 20.0f);
    EXPECT_LT(Engine::Math::Distance(pet->transform()->position(), owner->position()), 5.0f);
    Engine::Input::TouchUp(0);
    Seconds(2.0);
    EXPECT_LT(Engine::Math::Distance(pet->transform()->position(), owner->position()), 2.0f);
}

// The fourth hero's actions take turns after each shot: its event orders the pets to attack,
// it throws a pet at the target and buffs itself. Orders and ride-alongs reach only the thrown
// pets (no interval of their own), never its follower, which shoots on its own interval.
TEST_F(DemoPetTest, TheFourthHeroThrowsPetsThatObeyItsOrdersAndBuffsItself)
{
    Build(4);
    Game::PlayerCtrl& thrower = Hero(3);
    ASSERT_EQ(thrower.logic.info->tmplId, 4);
    // The battle scene's layers: enemies on 11, obstacles on 9.
    squad->enemyLayer = 1 << 11;
    squad->obstacleLayer = 1 << 9;
    Enemy(thrower.transform()->position() + Engine::Vector3(0.0f, 0.0f, 5.0f));
    Seconds(12.0);

    EXPECT_GE(log.Count("LogicPetSpawnThrow ThrownPet(Clone) lands at"), 2);
    EXPECT_GE(log.Count("LogicPetAttackBullet ThrownPet(Clone) attacks on its owner's order"), 1);
    EXPECT_GE(log.Count("LogicPetAttackBullet ThrownPet(Clone) rides along its owner's shot"), 1);
    EXPECT_EQ(log.Count("DemoPet(Clone) attacks on"), 0);
    EXPECT_EQ(log.Count("DemoPet(Clone) rides along"), 0);
    EXPECT_GE(log.Count("LogicPlayerAttackSkill hero 4 gives itself 1 buffs"), 2);
    // The condition of the event is asked only right after a shot, never on every idle tick.
    EXPECT_LE(log.Count("Attack Event condition failed"), 1);

    size_t thrown = 0;
    for (const Game::PetCtrl* pet : Engine::FindObjectsOfType<Game::PetCtrl>()) {
        if (pet->gameObject()->name() == "ThrownPet(Clone)") {
            ++thrown;
            EXPECT_TRUE(pet->logic.info.initialized);
            EXPECT_EQ(pet->logic.info.owner.Get(), &thrower.logic);
        }
    }
    EXPECT_GE(thrown, 2u);
}

// The demo's pet skills as chapter 1 offers them once the fourth hero fights, with what its own
// template gives its pets from birth (death effects, taunt) and the shotgun hero's pet buffs.
TEST_F(DemoPetTest, ThePetSkillsOfTheDemoReachThePetsOfTheirHeroes)
{
    Build(4, 10000);
    squad->enemyLayer = 1 << 11;
    squad->obstacleLayer = 1 << 9;
    Game::PlayerCtrl& thrower = Hero(3);
    for (const char* path : {"Skills/DemoPetPack", "Skills/DemoPetVolley", "Skills/DemoPetFury"}) {
        const auto skill = Game::ResLoader::LoadSkill(path);
        ASSERT_NE(skill, nullptr) << path;
        EXPECT_EQ(skill->playerTmplId, 4) << path;
        PlayerManager::getInstance()->AddSkill(skill);
    }
    Enemy(thrower.transform()->position() + Engine::Vector3(0.0f, 0.0f, 5.0f));
    // A thrown pet decays over 15 s after its birth protection, then plays its death.
    Seconds(22.0);

    const struct {
        const char* line;
        const char* what;
    } seen[] = {
        {"PetFollow hero 4 keeps 2 of 2 pets", "the amount buff adds a follower"},
        {"PetFollow hero 4 turns its formation of 2", "two followers turn round their formation"},
        {"PetCtrl DemoPet(Clone) health 4500 of 3000, protected 2500 ms", "pet health and birth protection"},
        {"PetCtrl DemoPet(Clone) health 3900 of 3000, protected 1500 ms", "the shotgun hero's born pet buffs"},
        {"LogicPetAttackBullet ThrownPet(Clone) shot: fan 3, lanes 2, skill ratio 450, critical 2000", "fan, lanes, ratio, critical"},
        {"LogicPetAttackBullet DemoPet(Clone) shot: fan 1, lanes 1, skill ratio 200, critical 1000", "the shotgun hero's pet critical"},
        {"LogicPetAttackBullet DemoPet(Clone) shoots again in 450 ms", "the pet shoot speed"},
        {"PetCtrl ThrownPet(Clone) death effects, pet damage", "death effects with the pet damage"},
    };
    for (const auto& s : seen) {
        EXPECT_GE(log.Count(s.line), 1) << s.what;
    }
}

} // namespace
