/*
 * Drives a hero's hp by hand and reads the health bar after each change: its visibility, its main
 * slider and the white slider that trails behind. The fixture ties the bar to the hero added last,
 * so AddHero must come before Bar. Visibility depends on alwaysShow and on whether hp is full,
 * partial or zero.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/effect/PlayerHp.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

using namespace Engine;

namespace {

class PlayerHpTest : public TestSupport::BuffTest {
protected:
    PlayerHp* Bar(Game::PlayerInfo& hero, bool alwaysShow)
    {
        GameObject* obj = GameObject::Create("HpBar");
        // Kept inactive while its parts and fields are filled in, so the bar does not wake half
        // wired.
        obj->SetActive(false);
        obj->AddComponent<CanvasGroup>();
        obj->AddComponent<Slider>();
        auto* bar = obj->AddComponent<PlayerHp>();
        bar->playerCtrl = heroes.back()->GetComponent<Game::PlayerCtrl>();
        bar->alwaysShow = alwaysShow;
        GameObject* white = GameObject::Create("White");
        white->transform()->SetParent(obj->transform());
        bar->whiteSlider = white->AddComponent<Slider>();
        obj->SetActive(true);
        static_cast<void>(hero);
        return bar;
    }
};

TEST_F(PlayerHpTest, HiddenAtFullHealthThenTheTrailingBarEasesDownAndJumpsOnAHeal)
{
    Game::PlayerInfo& hero = AddHero(1, 100, 100);
    PlayerHp* bar = Bar(hero, false);
    Frames(1);
    EXPECT_FALSE(bar->isShown());
    EXPECT_FALSE(bar->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts);

    hero.hp = 60;
    Frames(1);
    EXPECT_TRUE(bar->isShown());
    const Slider* slider = bar->gameObject()->GetComponent<Slider>();
    EXPECT_EQ(slider->maxValue, 100.0f);
    EXPECT_EQ(slider->value, 60.0f);
    // From the old ratio, not from empty.
    EXPECT_GT(bar->lastWhiteValue(), 0.95f);
    // The bounds hold the trailing value between the new ratio of 0.6 and 0.9, so the heal to 90
    // that follows is a jump upward.
    Seconds(1.0);
    const float eased = bar->lastWhiteValue();
    EXPECT_GT(eased, 0.6f);
    EXPECT_LT(eased, 0.9f);
    EXPECT_FLOAT_EQ(bar->whiteSlider->value, eased);

    // 90 / 100 = 0.9 is reached within one frame: a fall is eased, a rise is not.
    hero.hp = 90;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->lastWhiteValue(), 0.9f);

    hero.hp = 0;
    Frames(1);
    EXPECT_FALSE(bar->isShown());
}

TEST_F(PlayerHpTest, AnAlwaysShownBarShowsAtFullHealth)
{
    Game::PlayerInfo& hero = AddHero(1, 100, 100);
    PlayerHp* bar = Bar(hero, true);
    EXPECT_TRUE(bar->isShown());
    Frames(1);
    EXPECT_TRUE(bar->isShown());
}

} // namespace
