/*
 * Checks that a store records an object's numbers and strings as text under their paths and writes
 * them back into another object of the same type. Shape mixes field kinds that are recorded with
 * kinds that are left out, and adds lists and a chain of nested structs to probe the depth of the
 * walk. The tests save one Shape, then either compare the entries through Pairs and save again, or
 * load into a Shape filled with other values.
 */
#include "battle/logic/LogicScriptObject.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Game::LogicScriptObject;

namespace {

// The chain is declared from the inside out, because an outer struct holds the next one by value
// and needs its complete type.
struct Level5 {
    int tooDeep = 0;
    QV_JSON(Level5, tooDeep)
};
struct Level4 {
    int deep = 0;
    Level5 next;
    QV_JSON(Level4, deep, next)
};
struct Level3 {
    int at3 = 0;
    Level4 next;
    QV_JSON(Level3, at3, next)
};
struct Level2 {
    int at2 = 0;
    Level3 next;
    QV_JSON(Level2, at2, next)
};
struct Wave {
    int time = 0;
    std::string label;
    QV_JSON(Wave, time, label)
};

class Shape : public Engine::DataAsset {
    QV_DATA_ASSET(Shape, Engine::DataAsset, "Test.LogicShape")

public:
    int hp = 0;
    std::string title;
    int64_t big = 0;
    double rate = 0;
    bool flag = false;
    uint32_t count = 0;
    std::optional<int> maybe;
    Engine::Ref<Shape> other;
    std::vector<Wave> waves;
    std::vector<int> marks;
    Level2 nested;
    QV_FIELDS(hp, title, big, rate, flag, count, maybe, other, waves, marks, nested)
};
QV_REGISTER_TYPE(Shape)

std::vector<std::pair<std::string, std::string>> Pairs(const LogicScriptObject& store)
{
    // Plain pairs let a test compare keys, values and order with a single equality.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& lv : store.logicValues()) {
        out.emplace_back(lv.key, lv.value);
    }
    return out;
}

class LogicScriptObjectTest : public TestSupport::EngineTest {};

TEST_F(LogicScriptObjectTest, SavesKeptKindsByPathInDeclaredOrder)
{
    Shape s;
    s.hp = 5;
    s.title = "";
    // This is 2^53 + 1, which a double cannot hold: a detour through double would record
    // 9007199254740992 and fail the comparison.
    s.big = 9007199254740993LL;
    s.rate = 0.1;
    s.flag = true;
    s.count = 7;
    s.waves = {{3, "a"}, {8, "b"}};
    s.marks = {4};
    s.nested.at2 = 2;
    s.nested.next.at3 = 3;
    s.nested.next.next.deep = 4;
    s.nested.next.next.next.tooDeep = 5;
    LogicScriptObject store;
    store.SaveLogicValue(s);
    // Booleans, unsigned numbers, absent optionals and references are left out; the fifth
    // level (nested.next.next.next) is past the walk's depth.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"hp", "5"},
        {"title", ""},
        {"big", "9007199254740993"},
        {"rate", "0.1"},
        {"waves[0].time", "3"},
        {"waves[0].label", "a"},
        {"waves[1].time", "8"},
        {"waves[1].label", "b"},
        {"marks[0]", "4"},
        {"nested.at2", "2"},
        {"nested.next.at3", "3"},
        {"nested.next.next.deep", "4"},
    };
    EXPECT_EQ(Pairs(store), want);

    s.hp = 6;
    // The second wave's two entries stay in the store after the wave is gone, so the count below
    // is still 12.
    s.waves.pop_back();
    store.SaveLogicValue(s);
    ASSERT_EQ(store.logicValues().size(), want.size()); // overwritten, not appended
    EXPECT_EQ(store.logicValues()[0].value, "6");
}

TEST_F(LogicScriptObjectTest, LoadsRecordedValuesBackAndKeepsTheRest)
{
    Shape src;
    src.hp = 11;
    src.title = "door";
    src.big = -5000000000LL;
    // One third has no finite decimal form, so it comes back equal only if enough digits were
    // written.
    src.rate = 1.0 / 3.0;
    src.waves = {{1, "x"}, {2, "y"}};
    src.nested.next.at3 = 33;
    src.nested.next.next.deep = 44;
    src.nested.next.next.next.tooDeep = 55;
    LogicScriptObject store;
    store.SaveLogicValue(src);

    Shape dst;
    // Values other than the defaults, so that a load which reset unrecorded fields would show.
    dst.flag = true;
    dst.count = 9;
    // The list already has room for both recorded waves; the third element has no entry in the
    // store.
    dst.waves = {{0, ""}, {0, ""}, {7, "extra"}};
    dst.nested.next.next.next.tooDeep = 1;
    store.LoadLogicValue(dst);
    EXPECT_EQ(dst.hp, 11);
    EXPECT_EQ(dst.title, "door");
    EXPECT_EQ(dst.big, -5000000000LL);
    EXPECT_EQ(dst.rate, 1.0 / 3.0); // the text form reads back exactly
    EXPECT_EQ(dst.waves[1].time, 2);
    EXPECT_EQ(dst.waves[1].label, "y");
    EXPECT_EQ(dst.waves[2].time, 7); // not recorded: unchanged
    EXPECT_EQ(dst.nested.next.at3, 33);
    EXPECT_EQ(dst.nested.next.next.deep, 44);
    EXPECT_EQ(dst.nested.next.next.next.tooDeep, 1); // too deep: neither saved nor loaded
    EXPECT_TRUE(dst.flag);
    EXPECT_EQ(dst.count, 9u);
}

} // namespace
