#include "engine/Engine.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/effect/PlayerBuffEffectTurn.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;

class BuffEffectTest : public BuffTest {
protected:
    static int Out(const Engine::GameObject* tmpl)
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(tmpl->GetInstanceID());
        return it == rules.end() ? 0 : it->second->GetUsedAmount();
    }
};

TEST_F(BuffEffectTest, KeptEffectsFollowTheBuffAndTimedOnesGoBackAfterTheirRealTime)
{
    AddHero(1, 100, 100);
    Engine::GameObject* spark = Engine::Resources::LoadTemplate("Effects/HitSpark");
    ASSERT_NE(spark, nullptr);
    Tmpl& t = Keep(Make(T::Type_Critical, 0, 1));
    t.effects.emplace();
    for (const float duration : {0.0f, 2.0f}) {
        Skill::BuffTmpl::BuffEffect eft;
        eft.objectTemplate = spark;
        eft.playDuration = duration;
        t.effects->push_back(eft);
    }
    Skill::BuffTmpl::BuffEffect turn;
    turn.objectTemplate = spark;
    turn.playDuration = 1.0f;
    turn.turnPlayId = 3;
    t.effects->push_back(turn);

    Skill::BuffOwner& owner = HeroOwner(0);
    auto bf = owner.CreateBuff(t);
    EXPECT_EQ(Out(spark), 3);
    EXPECT_EQ(heroes[0]->transform()->childCount(), 3);
    ASSERT_NE(heroes[0]->GetComponent<Game::PlayerBuffEffectTurn>(), nullptr);
    EXPECT_EQ(heroes[0]->GetComponent<Game::PlayerBuffEffectTurn>()->eftList().size(), 1u);

    // Real time runs on while the game is paused.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(2.1);
    EXPECT_EQ(Out(spark), 2);
    // Hiding gives the kept effect back; showing fetches it again.
    owner.Dettach();
    EXPECT_EQ(Out(spark), 1);
    owner.Attach(); // the three again, beside the first turn effect
    Seconds(2.1);
    EXPECT_EQ(Out(spark), 3);
    owner.RemoveBuff(*bf);
    bf->UnInitialize();
    EXPECT_EQ(Out(spark), 2); // the turn effects belong to the turn component
}

} // namespace
