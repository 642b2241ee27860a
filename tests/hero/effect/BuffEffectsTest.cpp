/*
 * Checks two hero buff effects through the objects they switch or write to. One test feeds effect
 * objects to a turn component and samples which is active as time passes; the other hands buffs to
 * a shower and reads its text. Both begin with AddHero, since the components and buff owner they
 * use belong to that hero.
 */
#include "engine/ui/Text.h"
#include "hero/effect/BuffEffectShower.h"
#include "hero/effect/PlayerBuffEffectTurn.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/buff/Buff.h"
#include "support/BuffTest.h"

#include <vector>

using namespace Engine;

namespace {

using BuffEffectsTest = TestSupport::BuffTest;

TEST_F(BuffEffectsTest, TurnEffectsTakeTurnsForTheirOwnTimesAndADestroyedOneDropsOut)
{
    AddHero(1, 100, 100);
    auto* turns = heroes[0]->AddComponent<Game::PlayerBuffEffectTurn>();
    std::vector<GameObject*> efts;
    for (const float seconds : {1.0f, 2.0f, 1.0f}) {
        efts.push_back(GameObject::Create("Eft"));
        turns->AddBuffEffect(efts.back(), seconds);
        EXPECT_FALSE(efts.back()->activeSelf());
    }
    const auto shown = [&] {
        std::vector<bool> out;
        for (const GameObject* e : efts) {
            out.push_back(e->activeSelf());
        }
        return out;
    };
    // The slots run from 0 to 1, 1 to 3 and 3 to 4 s; the samples fall at 0.5, 1.5, 3.5 and 4.5 s,
    // clear of every edge.
    Seconds(0.5);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    Seconds(1.0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    Seconds(2.0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    Seconds(1.0); // a period of 4 s
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    Destroy(efts[1]);
    // The test's own pointer must go too, or shown() would read a destroyed object.
    efts.erase(efts.begin() + 1);
    Seconds(1.0);
    EXPECT_EQ(turns->eftList().size(), 2u);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
}

TEST_F(BuffEffectsTest, AMaxHealthEffectShowsTheHitPointsItAdds)
{
    Game::PlayerInfo& hero = AddHero(1, 1500, 1500);
    static_cast<void>(hero);
    GameObject* obj = GameObject::Create("HpUp");
    auto* shower = obj->AddComponent<Game::BuffEffectShower>();
    auto* text = obj->AddComponent<Text>();
    text->text = "-";
    shower->desc = text;

    const auto other = HeroOwner(0).CreateBuff(Keep(Make(T::Type_Attack, 0, 0.5f)));
    shower->Show(*other);
    EXPECT_EQ(text->text, "-");
    // 1500 x 0.2 = 300: the text is the amount added, not the new maximum of 1800.
    const auto hpUp = HeroOwner(0).CreateBuff(Keep(Make(T::Type_HpMax, 0, 0.2f)));
    shower->Show(*hpUp);
    EXPECT_EQ(text->text, "300");
}

} // namespace
