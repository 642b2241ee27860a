/*
 * Creates buffs from templates through a BuffOwner and checks which class each type code yields,
 * how values of one type combine, and when a buff ends. A template made by the fixture goes into
 * CreateBuff, which returns the buff, or null for instant and unknown codes. Time is the logic
 * clock moved by AdvanceTo, not engine frames. The last test ends one global value buff in five
 * ways and then runs further end paths over it; it shares the BuffGlobalValueMgr singleton between
 * passes, so it clears that first.
 */
#include "enemy/attack/EnemyAttack.h"
#include "skill/buff/BuffRefrence.h"
#include "skill/channel/BuffSpecialEffectValue.h"
#include "skill/creator/BuffCreateSubAtTime.h"
#include "skill/creator/BuffCreateSubRegularTime.h"
#include "skill/creator/BuffKeepCreateSub.h"
#include "skill/global/BuffGlobalEffectGEED.h"
#include "skill/global/BuffGlobalValue.h"
#include "skill/global/BuffGlobalValueMgr.h"
#include "skill/kind/BuffBitParamValue.h"
#include "skill/kind/BuffBurning.h"
#include "skill/kind/BuffCustomParamValue.h"
#include "skill/kind/BuffDropValueEnhance.h"
#include "skill/kind/BuffMaxHp.h"
#include "skill/kind/BuffParamValue.h"
#include "skill/kind/BuffParamValueLast.h"
#include "skill/kind/BuffRealTime.h"
#include "skill/kind/BuffValueEnhance.h"
#include "skill/stack/BuffStackMgr.h"
#include "support/BuffTest.h"

#include <typeindex>
#include <vector>

namespace {

using TestSupport::BuffTest;
using namespace Skill;

class BuffKindFactoryTest : public BuffTest {};

TEST_F(BuffKindFactoryTest, EveryTypeCodeMakesItsKind)
{
    // The owner belongs to an enemy, as some types need more than a bare owner: a hero, for one,
    // gets no Type_Frozen buff.
    EnemyAttack& enemy = AddEnemy(100.0f, 0);
    BuffOwner& owner = *enemy.buffOwner;
    using Cal = BuffOwner::BuffValueCaculateType;
    struct Row {
        std::vector<int> codes;
        std::type_index kind; // typeid(void): an instant code, no buff object
        Cal cal;
    };
    // No object can have the type void, so this value cannot be mistaken for the kind of a real
    // buff.
    const std::type_index none = typeid(void);
    const Row rows[] = {
        {{1, 3}, typeid(BuffCreateSubRegularTime), Cal::Tp_Multiply},
        {{4, 5, 7, 8, 9, 10, 11, 13, 15, 16, 18, 19, 20, 21}, typeid(BuffCreateSubAtTime), Cal::Tp_Multiply},
        {{14}, typeid(BuffKeepCreateSub), Cal::Tp_Multiply},
        {{2, 12, 17, 51, 52, 53}, none, Cal::Tp_Multiply},
        {{6}, typeid(BuffBurning), Cal::Tp_Multiply},
        {{101, 102, 103, 106, 108, 109, 110, 116, 124, 157, 158, 159, 160, 161, 201, 202, 204, 205, 208, 502, 503, 506,
             507, 509, 510, 511},
            typeid(BuffValue), Cal::Tp_Multiply},
        {{112, 117, 125, 126, 127, 150, 151, 152, 155, 206, 209, 513, 514}, typeid(BuffValue), Cal::Tp_Add},
        {{104}, typeid(BuffSpecialEffectValue), Cal::Tp_Multiply},
        {{121}, typeid(BuffSpecialEffectValue), Cal::Tp_Add},
        {{111}, typeid(BuffMaxHp), Cal::Tp_Add},
        {{105, 115, 515}, typeid(BuffParamValueLast), Cal::Tp_Multiply},
        {{203, 207, 500, 501, 504, 505, 508, 512}, typeid(BuffParamValue), Cal::Tp_Multiply},
        {{210}, typeid(BuffBitParamValue), Cal::Tp_Multiply},
        {{113, 114, 128, 129}, typeid(BuffRealTime), Cal::Tp_Multiply},
        {{118}, typeid(BuffValueEnhance), Cal::Tp_Multiply},
        {{119}, typeid(BuffDropValueEnhance), Cal::Tp_Multiply},
        {{120}, typeid(BuffGlobalValue), Cal::Tp_Multiply},
        {{122}, typeid(BuffGlobalEffectGEED), Cal::Tp_Multiply},
        {{123}, typeid(BuffCustomParamValue), Cal::Tp_Multiply},
    };
    int covered = 0;
    for (const Row& row : rows) {
        for (const int code : row.codes) {
            // Counted before the instant codes leave the loop body, so that they are part of the
            // total too. The total counts entries, so a code listed twice would also raise it.
            ++covered;
            // Value 2 and a second buff of value 3 tell the cell's rule: 5 adds, 6 multiplies.
            const Tmpl& t = Keep(Make(static_cast<T>(code), 1.0f, 2.0f));
            const std::shared_ptr<Buff> bf = owner.CreateBuff(t);
            if (row.kind == none) {
                EXPECT_EQ(bf, nullptr) << code;
                continue;
            }
            ASSERT_NE(bf, nullptr) << code;
            // Compares the exact dynamic type: a class derived from the expected kind does not
            // pass.
            EXPECT_EQ(std::type_index(typeid(*bf)), row.kind) << code;
            // A registered enemy reads its damage value through its custom cell instead.
            if (row.kind != std::type_index(typeid(BuffValue)) || code == static_cast<int>(T::Type_Damage)) {
                continue;
            }
            const Tmpl& other = Keep(Make(static_cast<T>(code), 1.0f, 3.0f));
            owner.CreateBuff(other);
            // The caller's default is 0, so a read that found no value would give 0 and match
            // neither 5 nor 6. The product of 6 also shows that the default is no factor in it.
            EXPECT_FLOAT_EQ(owner.GetBuffValue(static_cast<T>(code), 0.0f), row.cal == Cal::Tp_Add ? 5.0f : 6.0f) << code;
        }
    }
    EXPECT_EQ(covered, 88 - 1); // every member but Type_None

    // Codes without a kind are logged and make nothing.
    for (const int code : {0, 107, 300}) {
        EXPECT_EQ(owner.CreateBuff(Keep(Make(static_cast<T>(code), 0, 1))), nullptr);
    }
    // Type_None has a name and is logged by it; 107 belongs to no member and is logged as a
    // number.
    EXPECT_TRUE(log.Contains("buff tmpl type Type_None no implement"));
    EXPECT_TRUE(log.Contains("buff tmpl type 107 no implement"));
    // Custom trigger times come from the integer part of param.
    const auto custom = std::dynamic_pointer_cast<BuffCreateSubAtTime>(owner.CreateBuff(Keep(Make(T::Type_BuffAtCustomTimeToSelf, 9.7f, 0))));
    ASSERT_NE(custom, nullptr);
    // The 9.7 is cut to 9 and not rounded to 10.
    EXPECT_EQ(custom->triggerTime(), Time::Time_AttackCritical);
}

TEST_F(BuffKindFactoryTest, ATimedBuffEndsOnTheLogicClockOnly)
{
    BuffOwner owner;
    // The clock is moved off zero first, so that the end is seen to count from the creation: 500 +
    // 3000 = 3500. The buff still counts at 3499 and is gone at 3500 itself.
    AdvanceTo(500);
    const Tmpl& t = Keep(Make(T::Type_Critical, 0, 50.0f, 3000));
    const auto bf = owner.CreateBuff(t);
    AdvanceTo(3499);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 50.0f);
    Frames(120); // engine frames move no logic time
    EXPECT_FALSE(bf->IsEnded());
    AdvanceTo(3500);
    EXPECT_TRUE(bf->IsEnded());
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 0.0f);
}

// Ends its buffs at once, as a skill's reference does when the skill goes.
class Holder : public BuffRefrence {
public:
    // Takes a share in the buff, which therefore stays alive here after its owner has dropped it.
    // shared_from_this needs a buff that a shared_ptr already owns.
    void AddBuffRef(Buff& bf) override { held.push_back(bf.shared_from_this()); }
    void RemoveBuffRef(Buff& bf) override { std::erase_if(held, [&](const auto& b) { return b.get() == &bf; }); }
    void DestroyAll()
    {
        // Works on a copy, because a RemoveBuffRef call during the undo would erase from held
        // under the running loop. The copy also keeps each buff alive until its UnInitialize has
        // returned.
        const auto ending = held;
        for (const auto& bf : ending) {
            // A buff may have no owner left, for example when another end path came first; then
            // only UnInitialize is called.
            if (BuffOwner* o = bf->getOwner()) {
                o->RemoveBuff(*bf);
            }
            bf->UnInitialize();
        }
    }
    std::vector<std::shared_ptr<Buff>> held;
};

TEST_F(BuffKindFactoryTest, EachEndPathUndoesABuffOnceWhateverFollows)
{
    // A global value buff: a second undo would take its amount off the run-wide value again.
    Tmpl& global = Keep(Make(T::Type_GlobalValue, 4, 0.5f, 2000));
    // Makes the buff end on the Type_BeDamage event. The Hurt path needs this, and for the other
    // paths it makes the later OnDisappearBuff call a real second attempt.
    global.disappearType = BuffTmpl::BuffDisappearDef::Type_BeDamage;
    Tmpl& stack = Keep(Make(T::Type_StackBuff, 1, 3, 2000));
    Sub stackSub = Make<Sub>(T::Type_GlobalValue, 4, 0.5f);
    stack.subs.push_back(stackSub);
    // Copied after the sub was added, so it equals the first stack template in content but is an
    // object of its own. The Stack path relies on it being taken for another template.
    Tmpl otherStack = stack;

    enum class Path { Lifetime, Hurt, AliveRef, Stack, Clear };
    for (const Path path : {Path::Lifetime, Path::Hurt, Path::AliveRef, Path::Stack, Path::Clear}) {
        // Held by pointer so that the owner can be destroyed inside the pass, as the last of the
        // end paths.
        auto owner = std::make_unique<BuffOwner>();
        auto holder = std::make_shared<Holder>();
        // The value manager outlives the pass, so an amount left over from the pass before would
        // shift each sum read below.
        BuffGlobalValueMgr::getInstance()->Clear();
        AdvanceTo(Now() + 10000);
        const int start = Now();
        std::shared_ptr<Buff> bf;
        if (path == Path::Stack) {
            owner->CreateBuff(stack);
            // The stack makes the global value buff from its sub, so the buff is fetched from the
            // stack and not taken from CreateBuff. The 1 matches the param given to the stack
            // template.
            bf = owner->_getBuffStackMgr().GetStack(1)->stackBuffs.front();
        } else {
            bf = owner->CreateBuff(global, holder);
        }
        EXPECT_FLOAT_EQ(BuffGlobalValueMgr::getInstance()->GetEffectValue(4), 0.5f);
        switch (path) {
        case Path::Lifetime:
            AdvanceTo(start + 2000);
            break;
        case Path::Hurt:
            owner->OnDisappearBuff(BuffTmpl::BuffDisappearDef::Type_BeDamage);
            break;
        case Path::AliveRef:
            holder->DestroyAll();
            break;
        case Path::Stack:
            owner->CreateBuff(otherStack); // another template replaces the stack's buffs
            // Still 0.5 means that the old buff gave its amount back once and the new one added
            // its own: 1.0 would show the old one still counted, 0 an undo too many.
            EXPECT_FLOAT_EQ(BuffGlobalValueMgr::getInstance()->GetEffectValue(4), 0.5f);
            // By now bf has ended through the replacement. Removing the stack ends its successor,
            // which brings the value to 0.
            owner->_getBuffStackMgr()._onRemoveStack(1);
            break;
        case Path::Clear:
            owner->Clear();
            break;
        }
        EXPECT_TRUE(bf->IsEnded());
        EXPECT_FLOAT_EQ(BuffGlobalValueMgr::getInstance()->GetEffectValue(4), 0.0f) << static_cast<int>(path);
        // Every other path afterwards finds it ended.
        owner->OnDisappearBuff(BuffTmpl::BuffDisappearDef::Type_BeDamage);
        holder->DestroyAll();
        owner->Clear();
        // Goes past the 2000 ms life, so that a life timer still running on an ended buff would
        // show itself.
        AdvanceTo(start + 5000);
        // The owner goes last because the calls before it still use it.
        owner.reset(); // an owner going away ends nothing twice either
        EXPECT_FLOAT_EQ(BuffGlobalValueMgr::getInstance()->GetEffectValue(4), 0.0f) << static_cast<int>(path);
    }
}

} // namespace
