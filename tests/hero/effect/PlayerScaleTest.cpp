/*
 * Follows a scale buff from the hero's buff set to the model's transform: Initialize puts a
 * component on the model, the buff sets its target scale, and later frames ease the local scale
 * toward it.
 */
#include "engine/Transform.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/effect/PlayerScale.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

using namespace Engine;

namespace {

using PlayerScaleTest = TestSupport::BuffTest;

TEST_F(PlayerScaleTest, TheModelGrowsSmoothlyToTheScaleBuffAndStopsThere)
{
    Game::PlayerInfo& hero = AddHero(1, 100, 100);
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetParent(heroes[0]->transform());
    // Starting at 2 instead of 1 shows that the buff multiplies the model's own scale: 2 x 1.5 =
    // 3.
    model->transform()->SetLocalScale(Vector3(2.0f));
    Player::PlayerScale scale;
    scale.Initialize(hero.buffs, model);
    auto* comp = model->GetComponent<Player::PlayerScale::PlayerScaleComp>();
    ASSERT_NE(comp, nullptr);

    HeroOwner(0).CreateBuff(Keep(Make(T::Type_Scale, 0, 1.5f)));
    AdvanceTo(Now() + 300);
    EXPECT_EQ(comp->playerScale(), Vector3(3.0f));
    Frames(1);
    const float first = model->transform()->localScale().x;
    EXPECT_GT(first, 2.0f);
    EXPECT_LT(first, 2.2f);
    Seconds(30.0);
    EXPECT_FALSE(comp->isDirty());
    EXPECT_NEAR(model->transform()->localScale().x, 3.0f, 1e-4f);
}

} // namespace
