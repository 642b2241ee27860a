/*
 * Tests how a pet's attack depends on its owner: the damage figures, the blast set off by the
 * owner's event, the scheduler that holds the current action, and what is left when the pet or the
 * owner goes. SetUp builds a blast template and a pet template. A test adds a hero first and then
 * calls NewPet, because the pet is initialized with that hero's logic. AdvanceTo drives the logic
 * clock in milliseconds while Frames and Seconds run engine frames, so a check that depends on
 * both needs both calls. GameGlobalParam is a singleton, so whatever a test stores there has to be
 * cleared again.
 */
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/LogicPetAttackBoom.h"
#include "hero/pet/PetAttackDamage.h"
#include "hero/pet/PetCtrl.h"
#include "hero/pet/PetFollow.h"
#include "hero/pet/PetHp.h"
#include "hero/pet/PetRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/BulletTest.h"

using Engine::Vector3;
using EventType = Game::PlayerEvent::EventType;

namespace {

// An attack that stays on until the test ends it.
class HeldAttack : public Game::LogicPetAttack::AttackAction {
    // The registered name is what lets a JSON template put this action on a pet, as the scheduler
    // test does.
    QV_COMPONENT(HeldAttack, Game::LogicPetAttack::AttackAction, "Test.HeldAttack")

public:
    bool over = false;
    void Init() override {}
    int CaculatePetAttackDamage() override { return 0; }
    bool IsAttackOver() override { return over; }
    void Start()
    {
        // Reset first, so that an action ended earlier can be started again and is not over the
        // moment it is announced.
        over = false;
        // Makes this the pet's current action directly. It works even when the scheduler no longer
        // runs, which the scheduler test relies on at its end.
        _onAttack();
    }
};
QV_REGISTER_TYPE(HeldAttack)

class PetAttackTest : public TestSupport::BulletTest {
protected:
    using Damage = Game::LogicPetAttack::AttackAction::PetAttackDamage;

    void SetUp() override
    {
        BulletTest::SetUp();
        _blast = Template({{"name", "Blast"}, {"components", {{{"type", "BulletEffectBoom"}, {"boomRadius", 2}}}}});
        _pet = Template({{"name", "Pet"},
            {"components",
                {{{"type", "Game.PetCtrl"}, {"attackCtrl", {{"attackActions", {{{"ref", "Boom"}}}}}}}, {{"type", "Game.PetRun"}}}},
            {"children",
                {{{"name", "Model"}, {"components", {{{"type", "Engine.Animator"}}}}},
                    {{"name", "Boom"},
                        {"components",
                            {{{"type", "Game.LogicPetAttackBoom"}, {"boomMuzzle", {{"ref", "Boom"}}}, {"triggerEvent", 1},
                                {"skillRatio", 500}}}}}}}});
        // Set on the template itself, so pets instantiated from it later carry the blast prefab
        // without further setup.
        _pet->GetComponentInChildren<Game::LogicPetAttackBoom>()->boomPrefab = _blast;
    }
    // The hero must have been added before: the index goes straight into the list and the
    // component is dereferenced unchecked.
    Game::PlayerCtrl& Ctrl(int index) const { return *heroes[static_cast<size_t>(index)]->GetComponent<Game::PlayerCtrl>(); }
    // Clones the given template, or the blast pet when none is given, at the origin. Initialize
    // hands the owner's logic to the pet, which passes it on to its attack actions and hooks them
    // to the owner's events.
    Game::PetCtrl* NewPet(int ownerIndex, Engine::GameObject* tmpl = nullptr)
    {
        auto* pet = Engine::Instantiate(tmpl != nullptr ? tmpl : _pet, Vector3(0.0f), Engine::Math::Identity())
                        ->GetComponent<Game::PetCtrl>();
        pet->Initialize(&Ctrl(ownerIndex).logic);
        return pet;
    }
    float Health(const Engine::GameObject* enemy) const { return enemy->GetComponent<EnemyAttack>()->info.health; }

    Engine::GameObject* _blast = nullptr;
    Engine::GameObject* _pet = nullptr;
};

TEST_F(PetAttackTest, PetDamageComesFromTheOwnersAttackAndBuffs)
{
    // The rows follow one chain: attack 100 plus 500 per mille is 150, a 120 % effect makes it
    // 180, and the critical row triples that to 540. The last row multiplies the plain 150 by 3.
    struct Case {
        const char* what;
        bool critical;
        int criticalDamage;
        int damageOther;
        int effectValue; // 10000 = 100 %
        int expected;
    };
    const Case cases[] = {
        {"attack 100 with a 500 per mille skill", false, 0, 0, 10000, 150},
        {"a blast of 120 %", false, 0, 0, 12000, 180},
        {"critical with 50 % more critical damage", true, 5000, 0, 12000, 540},
        {"damage-other 3 triples", false, 0, 3, 10000, 450},
    };
    Game::PlayerInfo& owner = AddHero(1, 1000, 1000, 100);
    for (const Case& c : cases) {
        Damage d(&owner, 500, 0);
        d.isCritical = c.critical;
        d.criticalDamage = c.criticalDamage;
        d.damageOther = c.damageOther;
        // The effect goes in as the surplus over 100 %, so 12000 is passed as 2000 and 10000 as 0.
        EXPECT_EQ(d.CaculateRealDamage(nullptr, c.effectValue - 10000), c.expected) << c.what;
    }

    // The pet critical buff adds to the owner's chance; the boss bonus reads against 10000.
    owner.critical = 100;
    // The arguments of Make are type, parameter and value, so 50 is the value here: 100 + 50 gives
    // the ratio 150. The boss value 13000 leaves 13000 - 10000 = 3000.
    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_Critical, 0, 50.0f)));
    HeroOwner(0).CreateBuff(Keep(Make(T::Type_DamageToBoss, 0, 13000.0f)));
    // Built after the buffs on purpose: the critical ratio and the boss bonus are filled in by the
    // constructor.
    const Damage d(&owner, 0, 0);
    EXPECT_EQ(d.criticalRatio, 150);
    EXPECT_EQ(d.damageToBoss, 3000);
}

TEST_F(PetAttackTest, TheOwnersEventSetsOffTheBlastUnderThePet)
{
    AddHero(1, 1000, 1000, 100);
    // The blast radius is 2, so the enemy 1 away on x is inside it and the one 6 away is outside.
    Engine::GameObject* near = Enemy(Vector3(1.0f, 0.5f, 0.0f));
    Engine::GameObject* far = Enemy(Vector3(6.0f, 0.5f, 0.0f));
    Game::PetCtrl* pet = NewPet(0);
    auto* boom = pet->gameObject()->GetComponentInChildren<Game::LogicPetAttackBoom>();
    EXPECT_EQ(boom->CaculatePetAttackDamage(), 150);
    // High above the floor: the blast still goes off on the ground below.
    pet->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    // From height 3 the near enemy is about 2.7 away, more than the radius, so a blast at the
    // pet's own height would be centred too far off to reach its position.
    const float before = Health(near);
    Ctrl(0).logic.events.InvokeEvent(EventType::EvtTp_PetAttack, nullptr);
    EXPECT_FLOAT_EQ(before - Health(near), 150.0f);
    EXPECT_FLOAT_EQ(Health(far), 100000.0f);
    // A blast is never the pet's current attack.
    EXPECT_FALSE(pet->attackCtrl.currentAction);
}

TEST_F(PetAttackTest, TheSchedulerKeepsTheAttackingActionUntilItIsOverOrTheOwnerDies)
{
    AddHero(1, 1000, 1000, 100);
    Engine::GameObject* tmpl = Template({{"name", "Pet"},
        {"components", {{{"type", "Game.PetCtrl"}, {"attackCtrl", {{"attackActions", {{{"ref", ""}, {"component", "Test.HeldAttack"}}}}}}},
                           {{"type", "Test.HeldAttack"}}, {{"type", "Game.PetRun"}}}},
        {"children", {{{"name", "Model"}, {"components", {{{"type", "Engine.Animator"}}}}}}}});
    // The owner shows its pet skill while one of its pets attacks.
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    // The animator sits on a child of the hero. PetFollow drives it from there, and it is in place
    // before the follow component is added.
    model->transform()->SetParent(heroes[0]->transform(), false);
    auto* anim = model->AddComponent<Engine::Animator>();
    anim->controller = Engine::Resources::Load<Engine::AnimatorController>("Heroes/Hero");
    auto* follow = heroes[0]->AddComponent<Game::PetFollow>();
    follow->petAttackSkillId = 4;
    Game::PetCtrl* pet = NewPet(0, tmpl);
    // The follower list is filled by hand, so that PetFollow has this pet to watch for an attack.
    follow->pets.emplace_back(pet->gameObject());
    auto* act = pet->GetComponent<HeldAttack>();
    EXPECT_EQ(act->Owner(), &Ctrl(0).logic);

    act->Start();
    AdvanceTo(Now() + 34);
    // The clock step lets the scheduler look at the action; the frame lets the run flag and the
    // owner's animator catch up. The action is not over yet, so it must survive both.
    Frames(1);
    EXPECT_EQ(pet->attackCtrl.currentAction.get(), act);
    EXPECT_TRUE(pet->runCtrl->isOnAttack);
    EXPECT_EQ(anim->GetInteger("SkillId"), 4);
    act->over = true;
    AdvanceTo(Now() + 17);
    Frames(1);
    EXPECT_FALSE(pet->attackCtrl.currentAction);
    EXPECT_FALSE(pet->runCtrl->isOnAttack);
    EXPECT_EQ(anim->GetInteger("SkillId"), 0);

    act->Start();
    // Start has just reset the over flag, so the owner's health of 0 is the one reason for the
    // action to be dropped here.
    Ctrl(0).logic.info->hp = 0;
    AdvanceTo(Now() + 17);
    EXPECT_FALSE(pet->attackCtrl.currentAction);
    act->Start(); // the scheduler has stopped: nothing clears it any more
    act->over = true;
    AdvanceTo(Now() + 100);
    EXPECT_EQ(pet->attackCtrl.currentAction.get(), act);
}

TEST_F(PetAttackTest, ADyingPetLeavesItsAttackAsThePetDamageAndTakesItsListenersAlong)
{
    AddHero(1, 1000, 1000, 100);
    Game::PlayerEvent& events = Ctrl(0).logic.events;
    GameGlobalParam& global = *GameGlobalParam::getInstance();

    // Without the owner's death-effect buff the function stays as it was.
    global.petDamageFunc = [] { return 7; };
    Game::PetCtrl* quiet = NewPet(0);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetDead), 1u);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetAttack), 1u);
    quiet->DoDead();
    // The listeners are counted after a frame, which gives the dead pet time to be destroyed and
    // to take them off the owner.
    Frames(1);
    EXPECT_EQ(global.petDamageFunc(), 7);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetDead), 0u);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetAttack), 0u);

    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_DeadEffectOpen, 0, 1.0f)));
    NewPet(0)->DoDead();
    Frames(1);
    // The pet and its action are gone: the value taken at its death stays.
    Ctrl(0).logic.info->attack = 1000;
    EXPECT_EQ(global.petDamageFunc(), 150);
    events.InvokeEvent(EventType::EvtTp_PetAttack, nullptr);
    EXPECT_EQ(events.ListenerCount(EventType::EvtTp_PetAttack), 0u);
    // The singleton outlives this test, so the function is removed before another test can see it.
    global.petDamageFunc = nullptr;
}

TEST_F(PetAttackTest, ThePetHealthBarShowsAHurtPetAndTrailsItsHits)
{
    AddHero(1, 1000, 1000, 100);
    Game::PetCtrl* pet = NewPet(0);
    Engine::GameObject* bar = Engine::GameObject::Create("HpBar");
    bar->AddComponent<Engine::CanvasGroup>();
    bar->AddComponent<Engine::Slider>();
    auto* white = Engine::GameObject::Create("White")->AddComponent<Engine::Slider>();
    // The white slider works on a scale of 0 to 1, while the bar's own slider takes health points.
    // With a maximum of 1000, health 800 puts white at 0.8, and health 500 puts the bar at 500 and
    // white on its way to 0.5.
    white->SetMaxValue(1.0f);
    auto* hp = bar->AddComponent<PetHp>();
    hp->petCtrl = pet;
    hp->whiteSlider = white;
    Frames(1);
    EXPECT_FALSE(hp->isShown()); // full health
    pet->logic.info.hp = 800;
    Frames(1);
    EXPECT_TRUE(hp->isShown());
    EXPECT_FLOAT_EQ(white->value, 0.8f); // shown: it jumps to where the health is
    pet->logic.info.hp = 500;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Slider>()->value, 500.0f);
    EXPECT_GT(white->value, 0.7f); // then eases down after a hit
    Seconds(5.0);
    EXPECT_NEAR(white->value, 0.5f, 0.01f);
    // The bar is hidden at both ends: at full health and at 0.
    pet->logic.info.hp = 0;
    Frames(1);
    EXPECT_FALSE(hp->isShown());
}

TEST_F(PetAttackTest, ADyingPetEndsAtItsDeathClipsEventOrALittleAfterTheClip)
{
    AddHero(1, 1000, 1000, 100);
    Engine::GameObject* clipped = Template({{"name", "Pet"}, {"components", {{{"type", "Game.PetCtrl"}}}},
        {"children", {{{"name", "Model"}, {"components", {{{"type", "Engine.Animator"}, {"controller", "Heroes/Hero"}}}}}}}});
    // A Ref turns false once its object is destroyed, so it can be asked after the pet is gone,
    // where a plain pointer could not.
    const Engine::Ref<Game::PetCtrl> byEvent(NewPet(0, clipped));
    byEvent->OnPetDead();
    Seconds(1.0);
    EXPECT_TRUE(byEvent);
    Seconds(0.2); // the clip's "DoDead" at 1.1 s, long before the fallback on the logic clock
    EXPECT_FALSE(byEvent);

    // A clip without the event: the clip's length and 100 ms of logic time.
    const Engine::Ref<Game::PetCtrl> byTime(NewPet(0));
    // The template's animator names no controller, so there is no clip length to add. The checks
    // at 50 and 200 ms lie on either side of the 100 ms.
    const int t0 = Now();
    byTime->OnPetDead();
    AdvanceTo(t0 + 50);
    EXPECT_TRUE(byTime);
    AdvanceTo(t0 + 200);
    EXPECT_FALSE(byTime);
}

TEST_F(PetAttackTest, APetOutlivingItsOwnersObjectReadsNoFreedOwner)
{
    AddHero(1, 1000, 1000, 100);
    HeroOwner(0).CreateBuff(Keep(Make(T::TypePet_HpMax, 0, 500.0f)));
    // No movement, no animator: nothing else would end the pet with its owner.
    Engine::GameObject* bare = Template({{"name", "Bare"}, {"components", {{{"type", "Game.PetCtrl"}}}}});
    Game::PetCtrl* pet = NewPet(0, bare);
    auto* bar = Engine::GameObject::Create("HpBar");
    bar->AddComponent<Engine::CanvasGroup>();
    auto* hp = bar->AddComponent<PetHp>();
    hp->petCtrl = pet;
    // Keeps the bar on display whatever the health, so it goes on working with the pet through the
    // frames after the owner is gone.
    hp->alwaysShow = true;
    Frames(1);
    EXPECT_EQ(pet->logic.info.GetMaxHp(), 1500) << "raised by the owner's pet health buff";

    Engine::Destroy(heroes[0]);
    // The frames let the destruction take effect and give the bar a chance to run against the
    // ownerless pet before the checks.
    Frames(2);
    EXPECT_EQ(pet->Owner(), nullptr);
    EXPECT_EQ(pet->logic.info.GetMaxHp(), 1000) << "without its owner the pet keeps its base maximum";
    EXPECT_EQ(pet->attackCtrl.Owner(), nullptr);
}

} // namespace
