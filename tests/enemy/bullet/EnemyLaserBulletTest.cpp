/*
 * Shoots a pooled laser along +z from height 1 and checks how it is cut into pieces, whom it hits
 * and when it goes away. The fixture makes the laser and its tile template, and each test places
 * its walls and heroes before calling Shoot. The hit callback writes into hits, lastDamage and
 * lastAccuracy, which the tests read afterwards.
 */
#include "enemy/bullet/EnemyLaserBullet.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "support/EngineTest.h"

#include <map>

using namespace Engine;

namespace {

class EnemyLaserBulletTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Templates are active objects, as when loaded from their files.
        tile = GameObject::Create("Tile");
        GameObject* laserPrefab = GameObject::Create("Laser");
        EnemyLaserBullet* proto = laserPrefab->AddComponent<EnemyLaserBullet>();
        proto->laserTile = Ref<GameObject>(tile);
        // obstacleLayer is a bit mask while SetLayer takes an index, hence the shift by kWall.
        proto->obstacleLayer = 1 << kWall;
        proto->displayDuration = 0.5f;
        laser = Utility::GameObjectPool::Fetch(laserPrefab)->GetComponent<EnemyLaserBullet>();
    }

    void Wall(float z)
    {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(kWall);
        wall->transform()->SetPosition({0.0f, 0.0f, z});
        // The box is one deep, so a wall at z = 10.5 has its near face at 10, and its height of 4
        // reaches above the beam at y = 1.
        wall->AddComponent<BoxCollider>()->SetSize({40.0f, 4.0f, 1.0f});
    }

    GameObject* Hero(float z)
    {
        // No layer is set, unlike in Wall, so the hero is no obstacle and the beam goes on through
        // it.
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0.0f, 1.0f, z});
        hero->AddComponent<SphereCollider>();
        return hero;
    }

    void Shoot(int rebounds)
    {
        BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
        extra->reboundAmount = rebounds;
        extra->accuracy = 7;
        laser->Shoot(nullptr, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, nullptr, {}, 30.0f,
            [this](GameObject* obj) { return obj->name() == "Hero"; },
            [this](GameObject* obj, float damage, int accuracy, int) {
                // A first hit starts from the zero that the map inserts.
                ++hits[obj];
                lastDamage = damage;
                lastAccuracy = accuracy;
            },
            extra);
    }

    static constexpr int kWall = 9;
    GameObject* tile = nullptr;
    EnemyLaserBullet* laser = nullptr;
    std::map<GameObject*, int> hits;
    float lastDamage = 0.0f;
    int lastAccuracy = 0;
};

TEST_F(EnemyLaserBulletTest, BouncesBetweenWallsHittingOncePerLegThenGoesBack)
{
    Wall(10.5f);
    Wall(-10.5f);
    GameObject* hero = Hero(5.0f);
    Shoot(2);
    // Two rebounds make three legs: 0 to 10, 10 to -10, and -10 to 10. Each crosses z = 5 once.
    EXPECT_EQ(laser->tileCount(), 3);
    EXPECT_EQ(hits[hero], 3); // out, back and out again across the hero
    EXPECT_FLOAT_EQ(lastDamage, 30.0f);
    EXPECT_EQ(lastAccuracy, 7);
    // 0.6 s is just past the displayDuration of 0.5.
    Seconds(0.6);
    EXPECT_EQ(laser->tileCount(), 0);
    EXPECT_FALSE(laser->gameObject()->activeSelf());
}

TEST_F(EnemyLaserBulletTest, OpenSpaceIsOnePieceOfFullLength)
{
    GameObject* hero = Hero(150.0f);
    Shoot(0);
    ASSERT_EQ(laser->tileCount(), 1);
    EXPECT_EQ(hits[hero], 1);
    const Transform* piece = laser->tile(0)->transform();
    // A piece is centred on its leg: length 200 from z = 0 puts the middle at 100, and the hero at
    // 150 lies within it.
    EXPECT_NEAR(piece->localScale().z, 200.0f, 1e-3f);
    EXPECT_NEAR(piece->position().z, 100.0f, 1e-3f);
}

TEST_F(EnemyLaserBulletTest, TooManyReboundsEndTheGame)
{
    Shoot(4);
    EXPECT_EQ(log.Count("reboundCount is too large"), 1);
    EXPECT_EQ(laser->tileCount(), 0);
}

} // namespace
