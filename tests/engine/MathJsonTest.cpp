#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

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
    const Quaternion composed = Math::AngleAxis(40, Math::kUp) * Math::AngleAxis(30, Math::kRight) *
        Math::AngleAxis(50, Math::kForward);
    ExpectNear(q * Math::kRight, composed * Math::kRight);
    ExpectNear(Math::EulerAngles(q), Vector3(30, 40, 50));
    ExpectNear(Math::EulerAngles(Math::Euler(-10, -90, 0)), Vector3(350, 270, 0));
    ExpectNear(Math::LookRotation(Math::kZero) * Math::kForward, Math::kForward);
    ExpectNear(Math::LookRotation(Math::kRight) * Math::kForward, Math::kRight);
    ExpectNear(Math::Normalize(Math::kZero), Math::kZero);
    ExpectNear(Math::Lerp(Vector3(0), Vector3(10), 2.0f), Vector3(10));
    // Vector slerp turns the direction and moves the length linearly.
    ExpectNear(Math::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f), Vector3(2.1213203f, 0, 2.1213203f));
    ExpectNear(Math::Reflect(Vector3(1, -1, 0), Math::kUp), Vector3(1, 1, 0));
}

struct Row {
    int id = 5;
    std::string name = "none";
    std::optional<std::vector<int>> items;
    std::vector<int> plain;
    QV_JSON(Row, id, name, items, plain)
};

TEST(JsonTest, MapperKeepsDefaultsOrderAndAbsentLists)
{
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
    EXPECT_TRUE(ParseJson("").is_discarded());
    EXPECT_TRUE(ParseJson("{broken").is_discarded());
}

} // namespace
