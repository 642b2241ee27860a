/*
 * Checks the run-wide parameter singleton: per-thousand enhancements applied to integers, the swap
 * between active and stored room sets, the list of awaited drops, and the look-ups for knock-back
 * and buff style. The tests write the singleton's public fields directly and read the outcome back
 * through its methods.
 */
#include "battle/room/RoomParam.h"
#include "enemy/move/EnemyRun.h"
#include "framework/run/GameGlobalParam.h"
#include "support/EngineTest.h"

namespace {

class GameGlobalParamTest : public TestSupport::EngineTest {
protected:
    // Bound while the fixture object is constructed, after its base part and before SetUp, so one
    // reference serves the whole test.
    GameGlobalParam& global = *GameGlobalParam::getInstance();
};

TEST_F(GameGlobalParamTest, EnhancementsRoundAsTheirUnitsSay)
{
    // Enhancements count in thousandths. 100 with -15 asks for -1.5: health rounds the sum 98.5
    // down to 98, while the other four cut the extra to -1 and give 99. The row with -100 shows
    // that health goes down and not towards zero, as -101.5 becomes -102.
    const struct {
        int value;
        int enhance;
        int hp;
        int other;
    } cases[] = {
        {100, -15, 98, 99},
        {100, 0, 100, 100},
        {7, 100, 7, 7},
        {7, 150, 8, 8},
        {-100, 15, -102, -101},
        {1000, 1500, 2500, 2500},
        // 32-bit products wrap; the health path stays in single precision.
        {3000000, 1000, 6000000, 1705033},
    };
    for (const auto& c : cases) {
        global.monsterHpEnhance = c.enhance;
        global.monsterDamageEnhance = c.enhance;
        global.trapDamageEnhance = c.enhance;
        global.coinEnhance = c.enhance;
        global.aetherEnhance = c.enhance;
        EXPECT_EQ(global.CaculateMonsterHp(c.value), c.hp) << c.value << " " << c.enhance;
        EXPECT_EQ(global.CaculateMonsterDamage(c.value), c.other) << c.value << " " << c.enhance;
        EXPECT_EQ(global.CaculateTrapDamage(c.value), c.other);
        EXPECT_EQ(global.CaculateCoin(c.value), c.other);
        EXPECT_EQ(global.CaculateAether(c.value), c.other);
    }
    // Single precision: 16777217 is not a float, so the extra health is taken from 16777216.
    global.monsterHpEnhance = 1000;
    EXPECT_EQ(global.CaculateMonsterHp(16777217), 16777217 + 16777216);
}

TEST_F(GameGlobalParamTest, RoomSetsKeepOneStoredEntryPerRoom)
{
    auto room = std::make_shared<Game::RoomParam>();
    room->roomSeqId = 3;
    global.ReplaceActiveRoomParams(room);
    // Swapping a set for itself must still leave it reachable under its id.
    global.ReplaceActiveRoomParams(room);
    EXPECT_EQ(global.GetDeactiveRoomParams(3), room);
    auto other = std::make_shared<Game::RoomParam>();
    other->roomSeqId = 3;
    global.ReplaceActiveRoomParams(other);
    // Null empties the active slot. Both sets carry id 3, so the look-up must now give the later
    // one.
    global.ReplaceActiveRoomParams(nullptr);
    EXPECT_EQ(global.GetDeactiveRoomParams(3), other);
    EXPECT_EQ(global.roomParams, nullptr);
    global.ReplaceActiveRoomParams(room);
    global.ClearDeactiveRoomParams();
    EXPECT_EQ(global.GetDeactiveRoomParams(3), nullptr);
    EXPECT_EQ(global.roomParams, room);
}

TEST_F(GameGlobalParamTest, WaitedDropsThatAreGoneAreForgotten)
{
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    global.roomWaitDrop = {a, b};
    EXPECT_TRUE(global.IsRoomWaitDrop());
    Engine::Destroy(a);
    EXPECT_TRUE(global.IsRoomWaitDrop());
    // Read after the query, the size shows that a destroyed entry is taken out of the list and not
    // merely skipped.
    EXPECT_EQ(global.roomWaitDrop.size(), 1u);
    Engine::Destroy(b);
    EXPECT_FALSE(global.IsRoomWaitDrop());
    EXPECT_TRUE(global.roomWaitDrop.empty());
}

TEST_F(GameGlobalParamTest, KnockBackRatioAndBuffEffectStyle)
{
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    body->transform()->SetParent(enemy->transform());
    EXPECT_EQ(GameGlobalParam::GetBeatBackForceRatio(enemy), 1.0f);
    // The component sits on the child, yet the ratio is asked of the root.
    body->AddComponent<EnemyRun>()->beatBackForceRatio = 0.5f;
    EXPECT_EQ(GameGlobalParam::GetBeatBackForceRatio(enemy), 0.5f);
    EXPECT_EQ(GameGlobalParam::GetBeatBackForceRatio(nullptr), 1.0f);

    // Styles match when they share a bit or when either is 0: 3 and 2 share one, 1 and 2 do not.
    const struct {
        int current;
        int style;
        bool match;
    } styles[] = {{0, 2, true}, {1, 2, false}, {3, 2, true}, {1, 0, true}, {2, 2, true}};
    for (const auto& s : styles) {
        global.buffEffectStyle = s.current;
        EXPECT_EQ(global.IsBuffEffectStyleMatch(s.style), s.match) << s.current << " " << s.style;
    }
    EXPECT_EQ(GameGlobalParam::BuffEffectStyle::Style_SkillCreate, 1);
    EXPECT_EQ(GameGlobalParam::BuffEffectStyle::Style_PlayerCreate, 2);
}

} // namespace
