/*
 * Plays blast, dot line and lingering dot effects and checks their timing, reach, chaining and
 * return to the pool. Go hands a prefab to BulletEffect::DoEffect, which starts a copy of it; hits
 * come back through the Damage() callback. Two kinds of time matter: AdvanceTo moves the
 * millisecond clock that drives repeats, line spots and cool-downs, while Steps runs the frames in
 * which dots hit and effects end. Many tests need both, in that order.
 */
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bulleteffect/BulletEffect.h"
#include "hero/bulleteffect/BulletEffectBoom.h"
#include "hero/bulleteffect/BulletEffectDotLine.h"
#include "hero/bulleteffect/Dot.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class BulletEffectTest : public TestSupport::BulletTest {
protected:
    Engine::GameObject* Blast(Engine::Json fields)
    {
        fields["type"] = "BulletEffectBoom";
        return Template({{"name", "Blast"}, {"components", {fields}}});
    }
    Engine::GameObject* DotTemplate() { return Template({{"name", "Puddle"}, {"components", {{{"type", "Dot"}, {"originalScale", 1}}}}}); }
    // Tells how many copies of a template are out of the pool now. A template the pool has not
    // handed out yet has no entry and counts as 0.
    static int Out(const Engine::GameObject* tmpl)
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(tmpl->GetInstanceID());
        return it == rules.end() ? 0 : it->second->GetUsedAmount();
    }
    // A null extra record is allowed and means a shot without modifiers.
    void Go(const Engine::GameObject* prefab, const Vector3& at, const BulletExtraInfo::Ptr& extra, float damage = 10.0f)
    {
        BulletEffect::DoEffect(prefab, at, Engine::Math::Identity(), damage, Check(), Damage(), extra);
    }
};

TEST_F(BulletEffectTest, AnEnhancedBlastGrowsAndRepeatsOnceForTheWholeShot)
{
    Engine::GameObject* edge = Enemy(Vector3(3.5f, 0.5f, 0)); // inside 3 x 1.2 only
    Engine::GameObject* puddle = DotTemplate();
    Engine::GameObject* blast = Blast({{"boomRadius", 3}, {"boomDurationTime", 5}});
    blast->GetComponent<BulletEffectBoom>()->dotEffect = puddle;
    blast->GetComponent<BulletEffectBoom>()->dotCount = 1;
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    // Counts in thousandths: 200 makes the radius 3 x 1.2 = 3.6, which takes in the enemy at 3.5.
    shot->boomEnhance = 200;
    // The number is the total of blasts, the first one included: with 500 ms between them they
    // fall at 1000, 1500 and 2000.
    shot->boomRepeatTimes = 3;
    shot->boomRepeatInterval = 500;
    AdvanceTo(1000);
    Go(blast, Vector3(0, 0.5f, 0), shot);
    EXPECT_EQ(HitsOn(edge), 1);
    // The first effect uses up the shot's repeats at once. The record is shared by the whole shot,
    // so a later effect that still found 3 here would repeat as well.
    EXPECT_EQ(shot->boomRepeatTimes, 0);
    AdvanceTo(1499);
    EXPECT_EQ(HitsOn(edge), 1);
    AdvanceTo(1500);
    EXPECT_EQ(HitsOn(edge), 2);
    AdvanceTo(2000);
    EXPECT_EQ(HitsOn(edge), 3);
    // Every blast left its lingering area, grown to the enlarged radius.
    EXPECT_EQ(Out(puddle), 3);

    // Later effects of the same shot blast once.
    Go(blast, Vector3(0, 0.5f, 0), shot);
    AdvanceTo(4000);
    EXPECT_EQ(HitsOn(edge), 4);
}

TEST_F(BulletEffectTest, WallsStopTheBlastAndShortenTheKnockBackThenTheChainGoesOn)
{
    Wall(Vector3(-2, 0.5f, 0), Vector3(0.2f, 2, 4));
    // Three units away and inside the radius of 4, so only the wall at x = -2 can keep the blast
    // from it.
    Engine::GameObject* hidden = Enemy(Vector3(-3, 0.5f, 0));
    Engine::GameObject* pinned = Enemy(Vector3(0, 0.5f, 2));
    Wall(Vector3(0, 0.5f, 3.1f), Vector3(4, 2, 0.2f)); // 1 unit behind it
    Engine::GameObject* next = Blast({{"boomRadius", 4}, {"boomDurationTime", 0.1}});
    Engine::GameObject* blast = Blast({{"boomRadius", 4}, {"boomDurationTime", 0.2}, {"beatBackDistance", 3}});
    blast->GetComponent<BulletEffectBoom>()->nextEffectPrefab = next;
    float force = -1.0f;
    BulletEffect::DoEffect(blast, Vector3(0, 0.5f, 0), Engine::Math::Identity(), 10.0f, Check(),
        [&](Engine::GameObject* target, float damage, int accuracy, int style) {
            // The knock-back is published in the global parameters just for the length of the
            // damage call, so it must be read in here; after DoEffect the flag is down again.
            if (GameGlobalParam::getInstance()->beatBack) {
                force = Engine::Math::Magnitude(GameGlobalParam::getInstance()->beatBackForce);
            }
            Damage()(target, damage, accuracy, style);
        },
        nullptr);
    EXPECT_EQ(HitsOn(hidden), 0);
    EXPECT_EQ(HitsOn(pinned), 1);
    // The wall's near face is at z = 3 and the enemy at z = 2, so the distance of 3 is cut to 1.
    EXPECT_NEAR(force, 1.0f, 0.01f);
    EXPECT_FALSE(GameGlobalParam::getInstance()->beatBack);
    // After its time the blast goes and its chained effect blasts with the same damage.
    Steps(20);
    EXPECT_EQ(HitsOn(pinned), 2);
    // Both templates are named Blast, so this covers the copies of the first and of the chained
    // effect.
    EXPECT_EQ(Engine::GameObject::Find("Blast(Clone)"), nullptr);
}

TEST_F(BulletEffectTest, ADotLineLaysItsSpotsOneAfterAnotherAfterTheEffectIsGone)
{
    Engine::GameObject* puddle = DotTemplate();
    // The child's quarter turn about y points the line along +x. From 1 to 5 in spaces of 2 it
    // puts spots at x = 1, 3 and 5, both ends included, and a radius of 0.6 lets each reach just
    // one enemy.
    Engine::GameObject* line = Template({{"name", "Line"},
        {"components", {{{"type", "BulletEffectDotLine"}, {"muzzles", {{{"ref", "M"}}}}, {"dotCount", 1},
                           {"dotInterval", 0.1}, {"dotRadius", 0.6}, {"lineStart", 1}, {"lineEnd", 5},
                           {"lineDotSpace", 2}, {"lineDotInterval", 100}}}},
        {"children", {{{"name", "M"}, {"rotation", {0, 90, 0}}}}}});
    line->GetComponent<BulletEffectDotLine>()->dotPrefab = puddle;
    Engine::GameObject* at1 = Enemy(Vector3(1, 0.5f, 0));
    Engine::GameObject* at3 = Enemy(Vector3(3, 0.5f, 0));
    Engine::GameObject* at5 = Enemy(Vector3(5, 0.5f, 0));
    AdvanceTo(1000);
    Go(line, Vector3(0, 0.5f, 0), nullptr);
    AdvanceTo(1000);
    // A spot hits in the frame after it is laid, so each move of the clock is followed by a step.
    // The effect's own copy is gone by now, and the later spots must come without it.
    Steps(1);
    EXPECT_EQ(Engine::GameObject::Find("Line(Clone)"), nullptr);
    EXPECT_EQ(HitsOn(at1), 1);
    EXPECT_EQ(HitsOn(at3), 0);
    AdvanceTo(1100);
    Steps(1);
    EXPECT_EQ(HitsOn(at3), 1);
    EXPECT_EQ(HitsOn(at5), 0);
    AdvanceTo(1200);
    Steps(1);
    EXPECT_EQ(HitsOn(at5), 1);
    AdvanceTo(5000);
    Steps(10);
    EXPECT_EQ(hits.size(), 3u); // spots at 1, 3 and 5 only
    EXPECT_EQ(Out(puddle), 0);  // every spot back in the pool after its hit
}

TEST_F(BulletEffectTest, ADotLineThatWouldNeverEndIsRefusedWhenRead)
{
    struct Case {
        float space;
        int count;
    };
    int refused = 0;
    // Starting at 1, a space of 0 never moves on and one of -1 moves away from the end at 5. The
    // third case has a good space but no hits to deal.
    for (const Case c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{1.0f, 0}}) {
        Engine::GameObject* puddle = DotTemplate();
        Engine::GameObject* line = Template({{"name", "Line"},
            {"components", {{{"type", "BulletEffectDotLine"}, {"muzzles", {{{"ref", "M"}}}}, {"dotCount", c.count},
                               {"lineStart", 1}, {"lineEnd", 5}, {"lineDotSpace", c.space}}}},
            {"children", {{{"name", "M"}}}}});
        line->GetComponent<BulletEffectDotLine>()->dotPrefab = puddle;
        // The refusal is logged while the template is read, before anything is played. As the
        // count runs on through the cases, it also shows that playing a refused line logs nothing
        // more.
        EXPECT_EQ(log.Count(" refused: lineDotSpace"), ++refused) << c.space << " " << c.count;
        Go(line, Vector3(0.0f), nullptr);
        AdvanceTo(Now() + 1000);
        EXPECT_EQ(Out(puddle), 0);
    }
}

TEST_F(BulletEffectTest, ADotLineWhoseNextEffectsComeBackIsRefusedWhenRead)
{
    // The next effect is part of the template's data here, not set afterwards as in other tests,
    // because the chain is checked when the data is read.
    const auto line = [this](const Engine::Json& next) {
        Engine::GameObject* made = Template({{"name", "Line"},
            {"components", {{{"type", "BulletEffectDotLine"}, {"muzzles", {{{"ref", "M"}}}}, {"dotCount", 1},
                               {"lineStart", 1}, {"lineEnd", 5}, {"lineDotSpace", 2}, {"nextEffectPrefab", next}}}},
            {"children", {{{"name", "M"}}}}});
        made->GetComponent<BulletEffectDotLine>()->dotPrefab = DotTemplate();
        return made;
    };
    // Refers to an object outside the template by its id, where a ref of "." means the template
    // itself. The blasts must therefore exist before the lines that name them.
    const auto idOf = [](const Engine::GameObject* obj) {
        return Engine::Json{{"id", {obj->objectId().index, obj->objectId().generation}}};
    };
    // Itself; a blast that chains to itself; a plain blast (kept).
    Engine::GameObject* loop = Blast({{"boomRadius", 1}, {"nextEffectPrefab", {{"ref", "."}}}});
    Engine::GameObject* plain = Blast({{"boomRadius", 1}});
    Engine::GameObject* self = line({{"ref", "."}});
    // The loop lies beyond the line: line, blast, the same blast again. Looking for a return to
    // the line itself would not find it.
    Engine::GameObject* viaBlast = line(idOf(loop));
    Engine::GameObject* kept = line(idOf(plain));
    EXPECT_EQ(log.Count(" refused: its nextEffectPrefab chain comes back"), 2);
    EXPECT_TRUE(self->GetComponent<BulletEffectDotLine>()->IsChainRefused());
    EXPECT_TRUE(viaBlast->GetComponent<BulletEffectDotLine>()->IsChainRefused());
    EXPECT_FALSE(kept->GetComponent<BulletEffectDotLine>()->IsChainRefused());
    // The refused one plays nothing and ends: no endless chain of copies.
    Go(self, Vector3(0.0f), nullptr);
    AdvanceTo(Now() + 1000);
    Steps(2);
    EXPECT_EQ(Engine::GameObject::Find("Line(Clone)"), nullptr);
    EXPECT_EQ(Out(self->GetComponent<BulletEffectDotLine>()->dotPrefab.get()), 0);
}

TEST_F(BulletEffectTest, OverlappingDotsShareAHerosCoolDownButNotAnEnemys)
{
    Engine::GameObject* puddle = DotTemplate();
    Engine::GameObject* hero = Hero(1, Vector3(0, 0.5f, 0));
    Engine::GameObject* enemy = Enemy(Vector3(0.5f, 0.5f, 0));
    AdvanceTo(1000);
    for (int i = 0; i < 2; ++i) {
        Dot* dot = Fetch<Dot>(puddle);
        dot->transform()->SetPosition(Vector3(0.2f * static_cast<float>(i), 0.5f, 0));
        // Both dots carry the same key, 9. The hero's wait is booked under it and shared, so two
        // overlapping dots hit the hero once per round and the enemy twice.
        dot->StartDot(2, 0.1f, 5.0f, 9, 2.0f, CheckAny(), Damage(), nullptr);
        EXPECT_FLOAT_EQ(dot->transform()->localScale().x, 2.0f);
    }
    Steps(1);
    EXPECT_EQ(HitsOn(enemy), 2);
    EXPECT_EQ(HitsOn(hero), 1);
    // The clock reaches the end of the 100 ms wait, and the steps after it carry both dots past
    // their 0.1 s interval to the second and last hit.
    AdvanceTo(1100);
    Steps(7);
    EXPECT_EQ(HitsOn(enemy), 4);
    EXPECT_EQ(HitsOn(hero), 2);
    EXPECT_EQ(Out(puddle), 0);

    // Count 1: one hit, on the next frame, then back to the pool; below 1: back at once.
    Dot* once = Fetch<Dot>(puddle);
    once->StartDot(1, 0.5f, 5.0f, 0, 2.0f, Check(), Damage(), nullptr);
    EXPECT_EQ(HitsOn(enemy), 4);
    Steps(1);
    EXPECT_EQ(HitsOn(enemy), 5);
    EXPECT_FALSE(once->gameObject()->activeSelf());
    Dot* none = Fetch<Dot>(puddle);
    none->StartDot(0, 0.5f, 5.0f, 0, 2.0f, Check(), Damage(), nullptr);
    // Checked without a step, so StartDot itself must have given the dot back.
    EXPECT_FALSE(none->gameObject()->activeSelf());
}

} // namespace
