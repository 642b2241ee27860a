/*
 * Checks the record shared by the bullets of one shot: how it is counted and pooled, how its style
 * bits combine, and how a table lowers damage by the number of pierces or redirects. The table
 * comes from Config/Bullet/DamageReduction.json under the current asset root and is read once per
 * runtime, so a test with its own table must write it and call UseAssets before the first lookup.
 * Entries are ten-thousandths of the damage: 2500 turns 1000 into 750.
 */
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "support/AssetFiles.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"

namespace {

class BulletExtraInfoTest : public TestSupport::EngineTest {};

TEST_F(BulletExtraInfoTest, OneRecordPerShotGoesBackWhenItsLastHolderLetsGo)
{
    // Kept only to compare addresses later; it holds no reference, so it does not keep the record
    // out of the pool.
    BulletExtraInfo* first = nullptr;
    {
        BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
        first = shot.get();
        shot->throwAmount = 2;
        BulletExtraInfo::Ptr bulletA = shot;
        BulletExtraInfo::Ptr bulletB = shot;
        // A pierce by one bullet uses the budget of all.
        ++bulletA->throwTickCount;
        EXPECT_EQ(bulletB->throwTickCount, 1);
        // The holders are shot, bulletA and bulletB.
        EXPECT_EQ(shot.useCount(), 3);
        shot.Reset();
        EXPECT_EQ(bulletB.useCount(), 2);
        EXPECT_GE(BulletExtraInfoPool::CreatedCount(), 1u);
    }
    // Both bullets' pointers ended with the block, so the record is free again by the time the
    // counts are taken.
    const size_t created = BulletExtraInfoPool::CreatedCount();
    const size_t freeBefore = BulletExtraInfoPool::FreeCount();
    BulletExtraInfo::Ptr next = BulletExtraInfoPool::Get();
    EXPECT_EQ(BulletExtraInfoPool::CreatedCount(), created);
    EXPECT_EQ(BulletExtraInfoPool::FreeCount(), freeBefore - 1);
    // The record just released is the one handed out, and its fields were changed above (2 and 1),
    // so the zeros below show that it was reset.
    EXPECT_EQ(next.get(), first);
    // A reused record starts as a new one.
    EXPECT_EQ(next->throwAmount, 0);
    EXPECT_EQ(next->throwTickCount, 0);
    EXPECT_FLOAT_EQ(next->redirectRadius, 6.0f);
}

TEST_F(BulletExtraInfoTest, StyleBits)
{
    // Critical is bit 1 and super critical is bit 2, and setting one keeps the other: 2 | 1 = 3.
    EXPECT_EQ(BulletExtraInfo::SetCritical(2), 3);
    EXPECT_EQ(BulletExtraInfo::SetSuperCritical(1), 3);
    EXPECT_EQ(BulletExtraInfo::SetCritical(0), 1);
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->SetSuperCritical();
    EXPECT_EQ(shot->style, 2);
}

TEST_F(BulletExtraInfoTest, ReductionByCountOfPiercesOrRedirects)
{
    struct Case {
        int tmplId;
        int tickCount;
        float expected;
    };
    // A count of 0 takes nothing off, count 1 uses the first entry (1000 less 20% is 800), and
    // counts past the end stay at the last entry. Id 7 leaves the damage as it is.
    const Case cases[] = {
        {1, 0, 1000.0f}, {1, 1, 800.0f}, {1, 2, 500.0f}, {1, 5, 500.0f}, {2, 1, 0.0f}, {7, 3, 1000.0f},
    };
    for (const Case& c : cases) {
        float damage = 1000.0f;
        BulletExtraInfo::ApplyDamageReduction(c.tmplId, c.tickCount, damage);
        EXPECT_FLOAT_EQ(damage, c.expected) << c.tmplId << " after " << c.tickCount;
    }
    // Looking up id 0 finds nothing and is no error, unlike a table row that carries id 0, which
    // ends the game.
    EXPECT_EQ(BulletExtraInfo::GetDamageReductionTmpl(0), nullptr);
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(BulletExtraInfoTest, EachRuntimeReadsItsOwnTable)
{
    const auto root = saveDir() / "assets";
    TestSupport::WriteAsset(root, "Config/Bullet/DamageReduction.json", R"({"cfgs":[{"id":3,"dmgReduction":[2500]}]})");
    UseAssets(root);
    float damage = 1000.0f;
    BulletExtraInfo::ApplyDamageReduction(3, 1, damage);
    EXPECT_FLOAT_EQ(damage, 750.0f);

    // Copied before Shutdown, so the second runtime can start with the same settings as the first.
    const Engine::Runtime::Settings settings = Engine::Runtime::settings();
    Engine::Runtime::Shutdown();
    Engine::Runtime::Initialize(settings);
    EXPECT_EQ(BulletExtraInfo::GetDamageReductionTmpl(3), nullptr); // not in the fixtures' table
    damage = 1000.0f;
    BulletExtraInfo::ApplyDamageReduction(1, 1, damage);
    EXPECT_FLOAT_EQ(damage, 800.0f);
}

TEST_F(BulletExtraInfoTest, ABrokenRowEndsTheGame)
{
    // Each in a fresh process: the table is read once.
    for (const char* text : {R"({"cfgs":[{"id":0,"dmgReduction":[1]}]})", R"({"cfgs":[{"id":3,"dmgReduction":[]}]})",
                             R"({"cfgs":[{"id":3}]})", R"({"cfgs":[{"id":3,"dmgReduction":[1]},{"id":3,"dmgReduction":[2]}]})"}) {
        // The broken tables are, in order: an id of 0, an empty reduction list, no list at all,
        // and the same id twice.
        EXPECT_TRUE(TestSupport::RunInChildProcess([&] {
            const auto root = saveDir() / "assets";
            TestSupport::WriteAsset(root, "Config/Bullet/DamageReduction.json", text);
            UseAssets(root);
            // The result does not matter here; this first lookup is what makes the table load and
            // fail.
            BulletExtraInfo::GetDamageReductionTmpl(3);
            EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "DamageReduction config wrong"));
            EXPECT_TRUE(Engine::Application::quitRequested());
        })) << text;
    }
}

} // namespace
