/*
 * Checks which hero or pet an enemy picks as its target, using tables of positions. Each case
 * places the heroes and an enemy whose chooser sits on a child body, calls CalculateTarget once
 * and compares the object chosen. The cases share one squad, so each ends by destroying its
 * objects, emptying the squad list and running a frame before the next begins.
 */
#include "enemy/target/EnemyTarget.h"
#include "engine/Engine.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/PetCtrl.h"
#include "hero/squad/PlayerController.h"
#include "support/BuffTest.h"

#include <string>
#include <vector>

namespace {

class EnemyTargetTest : public TestSupport::BuffTest {};

// No case sets the radius; the table relies on a default of 5. In the last case the post is the
// origin and the enemy stands at x = 3. Both heroes are 4 from the post, so both qualify, but they
// are 7 and 5 from the enemy, so the second wins.
TEST_F(EnemyTargetTest, NearestHeroWithinTheVigilanceRadius)
{
    struct Case {
        std::string what;
        bool bornMode;
        Engine::Vector3 movedTo; // where the enemy stands when it chooses (it was placed at the origin)
        std::vector<Engine::Vector3> heroes;
        int chosen; // -1: none
    };
    const std::vector<Case> cases = {
        {"none in range", false, {0, 0, 0}, {{6, 0, 0}}, -1},
        {"exactly at the radius", false, {0, 0, 0}, {{5, 0, 0}}, 0},
        {"nearest wins", false, {0, 0, 0}, {{4, 0, 0}, {0, 0, 2}}, 1},
        {"tie keeps the first", false, {0, 0, 0}, {{3, 0, 0}, {0, 0, 3}}, 0},
        {"born mode: exactly at the radius is out", true, {0, 0, 0}, {{5, 0, 0}}, -1},
        {"born mode: next to the enemy but far from its post", true, {20, 0, 0}, {{21, 0, 0}}, -1},
        {"born mode: near the post, ranked from the enemy", true, {3, 0, 0}, {{-4, 0, 0}, {0, 0, 4}}, 1},
    };
    for (const Case& c : cases) {
        // From the second case on, the list still points at heroes already destroyed, so it is
        // emptied before AddHero fills it.
        heroes.clear();
        for (size_t i = 0; i < c.heroes.size(); ++i) {
            AddHero(static_cast<int>(i) + 1, 100, 100);
            heroes.back()->transform()->SetPosition(c.heroes[i]);
        }
        Engine::GameObject* root = Engine::GameObject::Create("Enemy");
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform());
        EnemyTarget* chooser = body->AddComponent<EnemyTarget>();
        chooser->isUseBornPosition = c.bornMode;
        // The move must follow AddComponent: the chooser's post is where it was added, so moving
        // first would shift the post as well.
        root->transform()->SetPosition(c.movedTo);
        chooser->CalculateTarget();
        EXPECT_EQ(chooser->target.get(), c.chosen < 0 ? nullptr : heroes[static_cast<size_t>(c.chosen)]) << c.what;
        for (Engine::GameObject* hero : heroes) {
            Engine::Destroy(hero);
        }
        // Cleared by hand, so that the next chooser does not go through this case's heroes.
        PlayerController::getInstance()->activePlayers.clear();
        Engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(EnemyTargetTest, PetsAreTargetsTooAndATauntingPetDrawsTheEnemy)
{
    struct Case {
        std::string what;
        float taunt; // the owner's taunt radius, 0 = none
        float petAt;
        float heroAt;
        bool petChosen;
    };
    const std::vector<Case> cases = {
        {"nearest: the pet", 0, 2, 3, true},
        {"equal distances: heroes first", 0, 3, 3, false},
        {"taunt 3: a pet at 2 ranks before a hero at 1", 3, 2, 1, true},
        {"taunt 3: a pet at 4 ranks by its distance", 3, 4, 1, false},
        {"taunt 10 reaches beyond the vigilance radius", 10, 8, 20, true},
    };
    Engine::GameObject* petTmpl = Engine::GameObject::Create("PetTemplate");
    petTmpl->AddComponent<Game::PetCtrl>();
    petTmpl->SetActive(false);
    for (const Case& c : cases) {
        heroes.clear();
        AddHero(1, 100, 100);
        // Hero and pet stand on different axes, so each number in the table is simply that one's
        // distance from the enemy at the origin.
        heroes[0]->transform()->SetPosition(Engine::Vector3(0, 0, c.heroAt));
        Skill::BuffOwner::BuffPtr taunt;
        if (c.taunt > 0) {
            taunt = HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_Taunt, 0, c.taunt)));
        }
        Engine::GameObject* pet = Engine::Instantiate(petTmpl, Engine::Vector3(c.petAt, 0, 0), Engine::Math::Identity());
        pet->SetActive(true);
        // The taunt buff sits on the hero, not on the pet. This call ties the pet to its owner's
        // logic, so it has to come before the target is chosen.
        pet->GetComponent<Game::PetCtrl>()->Initialize(&heroes[0]->GetComponent<Game::PlayerCtrl>()->logic);
        Engine::GameObject* root = Engine::GameObject::Create("Enemy");
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform());
        EnemyTarget* chooser = body->AddComponent<EnemyTarget>();
        chooser->CalculateTarget();
        EXPECT_EQ(chooser->target.get(), c.petChosen ? pet : heroes[0]) << c.what;
        // The pet goes first, because it was given the address of logic that belongs to the hero.
        Engine::Destroy(pet);
        Engine::Destroy(heroes[0]);
        PlayerController::getInstance()->activePlayers.clear();
        Engine::Destroy(root);
        Frames(1);
    }
}

} // namespace
