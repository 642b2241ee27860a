/*
 * Checks the hero's body controller in the scene: damage from touching enemies, the sound or
 * effect that answers a hit, and buffs given at birth. Contact runs on the logic clock once
 * Initialize has been called, while hits are sent straight through
 * PlayerController::OnPlayerDamage. The hero's record, with its hp and buffs, is separate from the
 * hero object and carries over when that object is replaced.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/ShotTest.h"

using namespace Engine;

namespace {

class PlayerCtrlTest : public TestSupport::ShotTest {
protected:
    Game::PlayerCtrl& Ctrl(int index) const { return *heroes[static_cast<size_t>(index)]->GetComponent<Game::PlayerCtrl>(); }
};

TEST_F(PlayerCtrlTest, ContactHitsTheNearestEnemyThenPauses)
{
    Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
    // Distances 0.9 and 0.6, both within reach. The touch damages differ so that the loss tells
    // who hit: 30 means the nearer enemy alone, 100 the farther one and 130 both.
    EnemyAttack& far = AddTarget({0.0f, 0.0f, -0.9f});
    EnemyAttack& near = AddTarget({0.6f, 0.0f, 0.0f});
    far.info.touchDamage = 100;
    near.info.touchDamage = 30;
    const int t0 = Now();
    Ctrl(0).Initialize();

    AdvanceTo(t0);
    EXPECT_EQ(hero.hp, 970);
    AdvanceTo(t0 + 499); // within the 500 ms pause
    EXPECT_EQ(hero.hp, 970);
    // 30 frames of 17 ms, the first whole number past the pause of 500 ms.
    AdvanceTo(t0 + 510);
    EXPECT_EQ(hero.hp, 940);

    // An enemy out of reach, or one not past its appear phase, is not touched.
    near.gameObject()->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    // Still in its appear phase, so this enemy does not touch the hero although it is in reach;
    // the other one is ruled out by distance.
    far.gameObject()->GetComponent<EnemyAnimator>()->isAppear = true;
    AdvanceTo(t0 + 2000);
    EXPECT_EQ(hero.hp, 940);
}

TEST_F(PlayerCtrlTest, AHitSoundsTheHurtAudioAndADodgePlaysTheDodgeEffect)
{
    Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
    auto* sound = heroes[0]->AddComponent<AudioSource>();
    sound->clip = Resources::Load<AudioClip>("Heroes/Hurt");
    // Silences the source, so that isPlaying below can only come from the hit.
    sound->Stop();
    Ctrl(0).hurtAudio = sound;
    Game::GameEffectSpace whirl;
    whirl.prefab = Resources::LoadTemplate("Effects/DodgeWhirl");
    whirl.playTransform = heroes[0]->transform();
    whirl.posSpace = Game::GameEffectSpace::EffectPosition::Pos_WorldSpace;
    Ctrl(0).dodgeEffects.shootEffects.push_back(whirl);

    PlayerController::OnPlayerDamage(heroes[0], 10.0f, 0, 0);
    EXPECT_EQ(hero.hp, 990);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(FindObjectOfType<ParticleSystem>(), nullptr);

    sound->Stop();
    // At 10000 the same hit is dodged: no hp lost and no hurt sound, but the effect is created.
    // The lookup before this found no particle system, so this one comes from the dodge.
    hero.dodge = 10000;
    PlayerController::OnPlayerDamage(heroes[0], 10.0f, 0, 0);
    EXPECT_EQ(hero.hp, 990);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_NE(FindObjectOfType<ParticleSystem>(), nullptr);
}

TEST_F(PlayerCtrlTest, BornBuffsComeOnceAndOutliveTheirHeroObject)
{
    PlayerController::getInstance()->isNoneAttack = false;
    Game::PlayerInfo& hero = AddHero(1, 1000, 1000);
    // Taken while the first controller still exists. The second controller gets this same record,
    // which is what makes it the same hero.
    const auto info = Ctrl(0).logic.info;
    Ctrl(0).logic.tmpl.bornBuffs.push_back(Make(T::Type_MoveSpeed, 0.0f, 1.5f));
    PlayerRun* run = heroes[0]->AddComponent<PlayerRun>();
    Ctrl(0).Initialize();
    EXPECT_TRUE(hero.initialized);
    EXPECT_FALSE(hero.buffs->customBuffCells.empty()); // the buff formulas' cells are set up too
    EXPECT_FLOAT_EQ(run->SpeedRatio(), 1.5f);

    // The next stage: a new object for the same record, the first one and its template gone.
    Destroy(heroes[0]);
    // Lets a frame pass so that the destroyed object is really gone before its successor is set
    // up.
    Frames(1);
    GameObject* again = GameObject::Create("player1");
    auto* ctrl = again->AddComponent<Game::PlayerCtrl>();
    ctrl->logic.info = info;
    ctrl->logic.tmpl.bornBuffs.push_back(Make(T::Type_MoveSpeed, 0.0f, 1.5f));
    ctrl->Initialize();
    // The record was already initialized, so the second Initialize must leave the buff at 1.5,
    // readable although the template it came from no longer exists.
    EXPECT_FLOAT_EQ(hero.buffs->GetBuffValue(T::Type_MoveSpeed, 1.0f), 1.5f);
}

} // namespace
