/*
 * Pins down the conventions of the math functions and of the JSON mapping. The math tests compare
 * vectors through ExpectNear, covering rotation order, handedness, clamping and zero-length input.
 * The JSON tests read text into the small structs Row and Wide, whose fields are mapped by
 * QV_JSON, and check defaults, absent lists, key order on writing and the range of integers.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares by component with a tolerance of 1e-4, since rotations go through rounded trigonometry.
void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MathTest, EngineConventions)
{
    // Left-handed, Y up: a quarter turn about Y takes forward to right.
    ExpectNear(Math::Euler(0, 90, 0) * Math::kForward, Math::kRight);
    // Positive X pitches forward downward.
    ExpectNear(Math::Euler(90, 0, 0) * Math::kForward, Math::kDown);
    // Z, then X, then Y.
    const Quaternion q = Math::Euler(30, 40, 50);
    // The rightmost factor acts first, so the turn about Z stands last in the product.
    const Quaternion composed = Math::AngleAxis(40, Math::kUp) * Math::AngleAxis(30, Math::kRight) *
        Math::AngleAxis(50, Math::kForward);
    ExpectNear(q * Math::kRight, composed * Math::kRight);
    ExpectNear(Math::EulerAngles(q), Vector3(30, 40, 50));
    // Angles are read back in the range from 0 to 360: -10 returns as 350 and -90 as 270.
    ExpectNear(Math::EulerAngles(Math::Euler(-10, -90, 0)), Vector3(350, 270, 0));
    // A zero vector gives no direction to look in; the result leaves forward unchanged.
    ExpectNear(Math::LookRotation(Math::kZero) * Math::kForward, Math::kForward);
    ExpectNear(Math::LookRotation(Math::kRight) * Math::kForward, Math::kRight);
    ExpectNear(Math::Normalize(Math::kZero), Math::kZero);
    // The factor is clamped to 1, so 2.0 gives the end point 10 and not 20.
    ExpectNear(Math::Lerp(Vector3(0), Vector3(10), 2.0f), Vector3(10));
    // Vector slerp turns the direction and moves the length linearly.
    ExpectNear(Math::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f), Vector3(2.1213203f, 0, 2.1213203f));
    ExpectNear(Math::Reflect(Vector3(1, -1, 0), Math::kUp), Vector3(1, 1, 0));
}

struct Row {
    int id = 5;
    std::string name = "none";
    // Optional, so that a missing list can be told from an empty one after reading. Writing loses
    // that difference.
    std::optional<std::vector<int>> items;
    std::vector<int> plain;
    // The order of the names here is the order of the keys in the written text.
    QV_JSON(Row, id, name, items, plain)
};

TEST(JsonTest, MapperKeepsDefaultsOrderAndAbsentLists)
{
    // Keys that the struct does not have are ignored.
    const Row fromEmpty = ParseJson(R"({"unknown": 1})").get<Row>();
    EXPECT_EQ(fromEmpty.id, 5);
    EXPECT_EQ(fromEmpty.name, "none");
    EXPECT_FALSE(fromEmpty.items.has_value());

    const Row withEmpty = ParseJson(R"({"id": 2, "items": []})").get<Row>();
    EXPECT_EQ(withEmpty.id, 2);
    ASSERT_TRUE(withEmpty.items.has_value());
    EXPECT_TRUE(withEmpty.items->empty());

    // Keys in declaration order, compact; an absent list is written as [].
    EXPECT_EQ(Json(fromEmpty).dump(), R"({"id":5,"name":"none","items":[],"plain":[]})");
    // Text that cannot be parsed gives a discarded value instead of throwing, so callers have to
    // ask for it.
    EXPECT_TRUE(ParseJson("").is_discarded());
    EXPECT_TRUE(ParseJson("{broken").is_discarded());
}

struct Wide {
    int i = 0;
    unsigned u = 0;
    long long l = 0;
    QV_JSON(Wide, i, u, l)
};

TEST(JsonTest, IntegersReadOnlyFromNumbersThatFit)
{
    struct Case {
        const char* text;
        bool fits;
        // Compared only when the text fits. For u and l the cases check just whether reading
        // throws.
        int i;
    };
    // A fraction is cut off toward zero before the range is judged: 2.9 reads as 2, and
    // -2147483648.5 becomes -2147483648, which still fits. One whole step further, -2147483649,
    // does not.
    const Case cases[] = {
        {R"({"i": 2147483647, "u": 4294967295, "l": -9223372036854775807})", true, 2147483647},
        {R"({"i": -2147483648})", true, -2147483648},
        {R"({"i": 2.9})", true, 2},
        {R"({"i": -2147483648.5})", true, -2147483648},
        {R"({"i": true})", true, 1},
        {R"({"i": 2147483648})", false, 0},
        {R"({"i": -2147483649})", false, 0},
        {R"({"i": 1e10})", false, 0},
        {R"({"i": 1e300})", false, 0},
        {R"({"i": -1e300})", false, 0},
        {R"({"u": -1})", false, 0},
        {R"({"u": 4294967296})", false, 0},
        {R"({"l": 9223372036854775808})", false, 0},
        {R"({"l": 1e19})", false, 0},
    };
    // get() either returns, and the case must be marked as fitting, or throws out_of_range, and it
    // must not be. An exception of another type is not caught here and fails the test.
    for (const Case& c : cases) {
        try {
            const Wide w = ParseJson(c.text).get<Wide>();
            EXPECT_TRUE(c.fits) << c.text;
            EXPECT_EQ(w.i, c.i) << c.text;
        } catch (const Json::out_of_range& e) {
            EXPECT_FALSE(c.fits) << c.text << ": " << e.what();
        }
    }
    // Lists of integers and direct reads go the same way.
    EXPECT_THROW(ParseJson(R"({"plain": [1, 1e10]})").get<Row>(), Json::out_of_range);
    EXPECT_THROW(ParseJson("4294967296").get<int>(), Json::out_of_range);
    EXPECT_EQ(ParseJson(R"({"n": 7})").value("n", 0), 7);
}

} // namespace
