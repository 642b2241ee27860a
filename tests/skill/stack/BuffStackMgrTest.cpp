#include "skill/stack/BuffStackMgr.h"
#include "framework/run/GameLogicGlobal.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;
using Skill::BuffOwner;

class BuffStackMgrTest : public BuffTest {
protected:
    // Stack id 4, limit 3: one Critical sub-buff of 0.1 per step.
    Tmpl& Stack(float subValue, int lastTime)
    {
        Tmpl& t = Keep(Make(T::Type_StackBuff, 4, 3, lastTime));
        t.subs.push_back(Make<Sub>(T::Type_Critical, 0, subValue));
        return t;
    }
    float Crit() const { return owner.GetBuffValue(T::Type_Critical, 0.0f); }
    float Full() const { return owner.GetBuffValue(T::Type_Dodge, 0.0f); }

    BuffOwner owner;
};

TEST_F(BuffStackMgrTest, AStackGrowsToItsLimitWithItsFullSetAndEndsTogether)
{
    Tmpl& full = Keep(Make(T::Type_StackFullBuff, 4, 0));
    full.subs.push_back(Make<Sub>(T::Type_Dodge, 0, 500.0f));
    owner.CreateBuff(full);
    Tmpl& stack = Stack(0.1f, 4000);

    // Applications at 0, 1000, 3000 and 3500 ms: 0.1, 0.2, 0.3 (full), 0.3 with the end renewed.
    const struct {
        int at;
        float crit;
        float full;
    } steps[] = {{0, 0.1f, 0}, {1000, 0.2f, 0}, {3000, 0.3f, 500}, {3500, 0.3f, 500}};
    for (const auto& s : steps) {
        AdvanceTo(s.at);
        EXPECT_EQ(owner.CreateBuff(stack), nullptr);
        EXPECT_FLOAT_EQ(Crit(), s.crit) << s.at;
        EXPECT_FLOAT_EQ(Full(), s.full) << s.at;
    }
    EXPECT_EQ(owner._getBuffStackMgr().GetStack(4)->endTime, 7500);
    AdvanceTo(7499);
    EXPECT_FLOAT_EQ(Crit(), 0.3f);
    AdvanceTo(7500);
    EXPECT_FLOAT_EQ(Crit(), 0.0f);
    EXPECT_FLOAT_EQ(Full(), 0.0f);

    // The group keeps its full-stack template: the next round starts at 0.1 and fills again.
    for (const float crit : {0.1f, 0.2f, 0.3f}) {
        owner.CreateBuff(stack);
        EXPECT_FLOAT_EQ(Crit(), crit);
    }
    EXPECT_FLOAT_EQ(Full(), 500.0f);
}

TEST_F(BuffStackMgrTest, AnotherTemplateOnTheStackReplacesItsBuffsAtTheNextCount)
{
    owner.CreateBuff(Stack(0.1f, 4000));
    owner.CreateBuff(Stack(0.1f, 4000)); // another template object of the same numbers
    EXPECT_FLOAT_EQ(Crit(), 0.2f);
    Tmpl& other = Stack(0.05f, 4000);
    owner.CreateBuff(other);
    EXPECT_FLOAT_EQ(Crit(), 0.15f); // 3 x 0.05, the first buffs gone
    EXPECT_EQ(owner._getBuffStackMgr().GetStack(4)->stackBuffs.size(), 1u);
}

TEST_F(BuffStackMgrTest, AnOwnerThatGoesTakesItsStackTimersWithIt)
{
    {
        BuffOwner gone;
        gone.CreateBuff(Stack(0.1f, 1000));
    }
    AdvanceTo(5000); // nothing fires into the destroyed manager
    EXPECT_EQ(Game::GameLogicGlobal::getInstance()->timer.queue().dataAmount(), 0);
}

} // namespace
