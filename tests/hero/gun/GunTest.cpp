/*
 * Exercises three guns through target search, bullet spread and the effects of a hit. The spread
 * tests fire a recording bullet that keeps start, direction, target and extra data, so patterns
 * can be checked without flight; the push test against a wall fires a flying bullet instead. Buffs
 * given to hero 0 reach a gun as the buff set passed to each call. During a hit the gun puts its
 * push-back data in GameGlobalParam, which the tests read from inside the damage callback.
 */
#include "hero/gun/BulletGun.h"
#include "hero/gun/ShotBulletGun.h"
#include "hero/gun/ShotGun.h"
#include "support/ShotTest.h"

#include "enemy/attack/EnemyAttack.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "engine/fx/ParticleSystem.h"
#include "hero/buff/PlayerBuffs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

using Engine::Vector3;

namespace {

constexpr Vector3 kMuzzle{0.0f, 0.5f, 0.0f};

class GunTest : public TestSupport::ShotTest {
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        AddHero(1, 1000, 1000);
    }
    // The downcast is unchecked and relies on hero 0's owner being a PlayerBuffs.
    Game::PlayerBuffs& Buffs() const { return static_cast<Game::PlayerBuffs&>(HeroOwner(0)); }
    // Layers are set before Initialize, and the gun comes back by value, so each test owns a
    // separate one; the caller still assigns a bullet before Shoot.
    template <class G>
    G MakeGun()
    {
        G gun;
        gun.shootLayer = kEnemyMask;
        gun.obstacleLayer = kObstacleMask;
        gun.Initialize(heroes[0]);
        return gun;
    }
    // A buff of the type with its value and parameter, kept for the test.
    void Give(T type, float value, float param = 0.0f) { _buffs.push_back(Buffs().CreateBuff(Keep(Make(type, param, value)))); }
    // Degrees about the vertical axis: 0 along +z, 90 along +x, negative to the left. The height
    // of the direction plays no part.
    static float Yaw(const Vector3& d) { return std::atan2(d.x, d.z) * Engine::Math::kRad2Deg; }
    static Engine::Transform* Body(const EnemyAttack& e) { return e.gameObject()->transform(); }

    std::vector<Skill::BuffOwner::BuffPtr> _buffs;
};

TEST_F(GunTest, SearchTakesTheNearestVisibleTargetWithinTheBuffedRange)
{
    auto gun = MakeGun<Gun::BulletGun>();
    AddWall(Vector3(0.0f, 0.5f, 1.0f), Vector3(1.0f, 2.0f, 0.2f));
    AddTarget(Vector3(0.0f, 0.5f, 2.0f));               // nearest, but behind the wall
    const EnemyAttack& right = AddTarget(Vector3(3.0f, 0.5f, 3.0f));
    AddTarget(Vector3(-3.0f, 0.5f, 3.0f));              // as near: the query's first stays
    // 5.8 away: out of range at first, inside once the buff lifts the range to 6.
    const EnemyAttack& far = AddTarget(Vector3(0.0f, 0.5f, -5.8f));

    std::optional<Game::GameTransform> target;
    ASSERT_TRUE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), EnemyCheck(), target));
    EXPECT_EQ(target->realTransform.get(), Body(right));

    const Gun::ShootCheckTarget onlyFar = [&far](Engine::GameObject* obj) { return obj == far.gameObject(); };
    EXPECT_FALSE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), onlyFar, target));
    // The earlier find was still in target; a failed search must clear it, or a caller would go on
    // aiming at a stale enemy.
    EXPECT_FALSE(target.has_value());
    Give(T::Type_ShootRange, 2000.0f);
    EXPECT_FLOAT_EQ(gun.GetShootRange(&Buffs(), 1), 6.0f);
    ASSERT_TRUE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), onlyFar, target));
    EXPECT_EQ(target->realTransform.get(), Body(far));
}

TEST_F(GunTest, RandomModeKeepsItsTargetWhileItStaysValid)
{
    auto gun = MakeGun<Gun::BulletGun>();
    gun.selectType = Gun::GunBase::TargetSelectType::Tp_Random;
    std::vector<EnemyAttack*> enemies;
    for (int i = 0; i < 3; ++i) {
        enemies.push_back(&AddTarget(Vector3(static_cast<float>(i) - 1.0f, 0.5f, 3.0f)));
    }
    std::set<Engine::Transform*> drawn;
    for (int i = 0; i < 40; ++i) {
        // A fresh, empty target on each call forces a new draw. With even odds, the chance that 40
        // draws miss one of three enemies is about 3 x (2/3)^40, below one in a million.
        std::optional<Game::GameTransform> fresh;
        ASSERT_TRUE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), EnemyCheck(), fresh));
        drawn.insert(fresh->realTransform.get());
    }
    EXPECT_EQ(drawn.size(), 3u);

    // Passing the same target back in is what lets the gun hold on to it.
    std::optional<Game::GameTransform> kept;
    gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), EnemyCheck(), kept);
    Engine::Transform* first = kept->realTransform.get();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), EnemyCheck(), kept));
        EXPECT_EQ(kept->realTransform.get(), first);
    }
    // Once the held enemy is destroyed the target counts as invalid, and one of the other two is
    // drawn.
    Engine::Destroy(first->gameObject());
    ASSERT_TRUE(gun.IsCanShoot(&Buffs(), 1, kMuzzle, Engine::Math::Identity(), EnemyCheck(), kept));
    EXPECT_NE(kept->realTransform.get(), first);
}

TEST_F(GunTest, BulletGunSpreadsFansRowsAndRings)
{
    // A fan or row of 0 means no such buff; an empty sideOffsets skips the check of start
    // positions.
    struct Case {
        const char* name;
        int fan;
        float fanWidth;
        int row;
        float rowWidth;
        float circleAmount;
        float circleRadius;
        std::vector<float> yaws;
        std::vector<float> sideOffsets; // x of each start, in firing order
    };
    // A fan spreads evenly from edge to edge: 3 over 30 degrees gives -15, 0, 15. Each fan
    // direction fires its whole row before the next, so 2 x 2 reads -10, -10, 10, 10. A ring steps
    // by 360 / amount: for 2.5 that is 144, giving 0, 144 and 288, which is -72, so the count
    // rounds up to 3.
    const std::vector<Case> cases = {
        {"plain", 0, 0, 0, 0, 0, 0, {0.0f}, {0.0f}},
        {"fan of 3", 3, 30, 0, 0, 0, 0, {-15.0f, 0.0f, 15.0f}, {0.0f, 0.0f, 0.0f}},
        {"fan of 1 keeps the aim", 1, 30, 0, 0, 0, 0, {0.0f}, {0.0f}},
        {"row of 2", 0, 0, 2, 1, 0, 0, {0.0f, 0.0f}, {-0.5f, 0.5f}},
        {"row of 1 stays at the muzzle", 0, 0, 1, 1, 0, 0, {0.0f}, {0.0f}},
        {"fan times row", 2, 20, 2, 1, 0, 0, {-10.0f, -10.0f, 10.0f, 10.0f}, {}},
        {"ring of 4", 0, 0, 0, 0, 4, 0, {0.0f, 90.0f, 180.0f, -90.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"ring of 2.5", 0, 0, 0, 0, 2.5f, 0, {0.0f, 144.0f, -72.0f}, {0.0f, 0.0f, 0.0f}},
    };
    const EnemyAttack& aim = AddTarget(Vector3(0.0f, 2.5f, 5.0f)); // higher than the muzzle
    const Game::GameTransform target(Body(aim));
    for (const Case& c : cases) {
        Game::PlayerBuffs& buffs = Buffs();
        std::vector<Skill::BuffOwner::BuffPtr> kept;
        if (c.fan != 0) {
            // Make takes the parameter before the value, the reverse of Give: the width is the
            // parameter, the count the value.
            kept.push_back(buffs.CreateBuff(Keep(Make(T::Type_MultShootAngle, c.fanWidth, static_cast<float>(c.fan)))));
        }
        if (c.row != 0) {
            kept.push_back(buffs.CreateBuff(Keep(Make(T::Type_MultShootDistance, c.rowWidth, static_cast<float>(c.row)))));
        }
        Gun::BulletGun gun;
        gun.Initialize(heroes[0]);
        // A new recording template starts an empty record, so the counts below belong to this case
        // alone.
        gun.bullet = RecordingTemplate();
        gun.circleZAmount = c.circleAmount;
        gun.circleZRadius = c.circleRadius;
        gun.Shoot(&buffs, 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), Recorder());
        ASSERT_EQ(Shots().size(), c.yaws.size()) << c.name;
        for (size_t i = 0; i < c.yaws.size(); ++i) {
            const TestSupport::RecordingBullet::Shot& s = Shots()[i];
            // Compared as directions: a yaw of 180 may read as -180.
            const float yaw = c.yaws[i] * Engine::Math::kDeg2Rad;
            EXPECT_NEAR(s.direction.x, std::sin(yaw), 1e-4f) << c.name << " " << i;
            EXPECT_NEAR(s.direction.z, std::cos(yaw), 1e-4f) << c.name << " " << i;
            // The target stands 2 above the muzzle, yet the shot stays level: height is dropped
            // from the aim.
            EXPECT_NEAR(s.direction.y, 0.0f, 1e-5f) << c.name;
            if (!c.sideOffsets.empty()) {
                EXPECT_NEAR(s.start.x, c.sideOffsets[i], 1e-5f) << c.name << " " << i;
            }
            EXPECT_EQ(s.extra, Shots()[0].extra) << "one record per shot";
        }
        for (const auto& bf : kept) {
            // Without this the fan or row would leak into the next case, as all cases share hero
            // 0's buffs.
            buffs.RemoveBuff(*bf);
        }
    }
    // Tilted ring: pitch up by atan(1) = 45 degrees.
    Gun::BulletGun ring;
    ring.Initialize(heroes[0]);
    ring.bullet = RecordingTemplate();
    ring.circleZAmount = 4;
    ring.circleZRadius = 1;
    ring.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), Recorder());
    ASSERT_EQ(Shots().size(), 4u);
    EXPECT_NEAR(Shots()[0].direction.y, std::sqrt(0.5f), 1e-5f);
}

TEST_F(GunTest, ModifiersComeFromTheShootingBuffsAndReplacementsByIndex)
{
    const EnemyAttack& aim = AddTarget(Vector3(0.0f, 0.5f, 5.0f));
    const Game::GameTransform target(Body(aim));
    // The value becomes the amount and the parameter the damage reduction id, as the checks on the
    // extra record show.
    Give(T::Type_ShootThrow, 2.0f, 1.0f);
    Give(T::Type_ShootRebound, 1.0f);
    Give(T::Type_ShootRedirect, 3.0f, 1.0f);
    Give(T::Type_Accuracy, 250.0f);
    auto gun = MakeGun<Gun::BulletGun>();
    Engine::GameObject* normal = RecordingTemplate();
    Engine::GameObject* second = Template(R"({ "name": "Second", "components": [ { "type": "TestSupport.RecordingBullet" } ] })");
    gun.bullet = normal;
    gun.bulletReplace = {normal, second};
    gun.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), Recorder());
    ASSERT_EQ(Shots().size(), 1u);
    const BulletExtraInfo& extra = *Shots()[0].extra;
    EXPECT_EQ(extra.throwAmount, 2);
    EXPECT_EQ(extra.throwDamageReductionId, 1);
    EXPECT_EQ(extra.reboundAmount, 1);
    EXPECT_EQ(extra.redirectAmount, 3);
    EXPECT_EQ(extra.redirectDamageReductionId, 1);
    EXPECT_EQ(extra.accuracy, 250);
    EXPECT_FLOAT_EQ(extra.redirectRadius, 6.0f);

    // The parameter counts from 1: 2 picks bulletReplace[1], while 3 lies past the two entries and
    // leaves the normal bullet.
    for (const auto& [param, expected] : std::vector<std::pair<float, Engine::GameObject*>>{{2.0f, second}, {3.0f, normal}}) {
        auto replace = Buffs().CreateBuff(Keep(Make(T::Type_BulletReplace, param, 1.0f)));
        EXPECT_EQ(gun.BulletTemplate(&Buffs()), expected) << param;
        Buffs().RemoveBuff(*replace);
    }
}

TEST_F(GunTest, AHitPushesBackUpToTheWallBehindTheEnemy)
{
    const EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.5f, 3.0f));
    // The wall is 0.2 thick around z = 4.1, so its near face is at 4.0, one unit behind the enemy
    // at 3. The push of 3 is cut to that 1.
    AddWall(Vector3(0.0f, 0.5f, 4.1f), Vector3(4.0f, 2.0f, 0.2f));
    auto gun = MakeGun<Gun::BulletGun>();
    gun.bullet = BulletTemplate(20.0f);
    gun.beatBackDistance = 3.0f;
    gun.beatBackSpeed = 12.0f;
    const Game::GameTransform target(Body(enemy));
    struct Seen {
        bool beatBack;
        float speed;
        Vector3 force;
    };
    std::vector<Seen> seen;
    // The push data must be read during the callback: beatBack is down again after the hit, as the
    // last check shows.
    const Gun::ShootTarget watch = [&seen](Engine::GameObject*, float, int, int) {
        const GameGlobalParam& g = *GameGlobalParam::getInstance();
        seen.push_back({g.beatBack, g.beatBackSpeed, g.beatBackForce});
    };
    gun.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), watch);
    Steps(10);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].beatBack);
    EXPECT_FLOAT_EQ(seen[0].speed, 12.0f);
    EXPECT_NEAR(seen[0].force.z, 1.0f, 1e-4f);
    EXPECT_FALSE(GameGlobalParam::getInstance()->beatBack);
}

TEST_F(GunTest, ShotgunSpreadsPelletsWithRandomHeadStarts)
{
    const EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.5f, 4.0f));
    const Game::GameTransform target(Body(enemy));
    // Five pellets over 30 degrees are 7.5 apart; a single one goes down the middle, and an amount
    // of 0 fires nothing.
    for (const auto& [amount, yaws] : std::vector<std::pair<int, std::vector<float>>>{
             {5, {-15.0f, -7.5f, 0.0f, 7.5f, 15.0f}}, {1, {0.0f}}, {0, {}}}) {
        auto gun = MakeGun<Gun::ShotGun>();
        gun.bullet = RecordingTemplate();
        gun.bulletAmount = amount;
        gun.bulletRandStartDistance = 2.0f;
        gun.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), Recorder());
        ASSERT_EQ(Shots().size(), yaws.size()) << amount;
        for (size_t i = 0; i < yaws.size(); ++i) {
            const TestSupport::RecordingBullet::Shot& s = Shots()[i];
            EXPECT_NEAR(Yaw(s.direction), yaws[i], 1e-3f);
            const Vector3 ahead = s.start - kMuzzle;
            EXPECT_LE(Engine::Math::Magnitude(ahead), 2.0f + 1e-5f);
            // The head start lies along the pellet's own direction.
            EXPECT_NEAR(Engine::Math::Magnitude(Engine::Math::Cross(ahead, s.direction)), 0.0f, 1e-4f);
            EXPECT_EQ(s.extra, Shots()[0].extra);
        }
    }
}

TEST_F(GunTest, APelletHitLeavesEveryBlastVisualAndPushesAlongThePellet)
{
    const EnemyAttack& enemy = AddTarget(Vector3(0.0f, 0.5f, 4.0f));
    const Game::GameTransform target(Body(enemy));
    auto gun = MakeGun<Gun::ShotGun>();
    gun.bullet = RecordingTemplate();
    gun.bulletAmount = 3;
    gun.shootAngle = 40.0f;
    Engine::GameObject* spark =
        Template(R"({ "name": "Spark", "components": [ { "type": "Engine.ParticleSystem", "duration": 0.2, "loop": false } ] })");
    // The same visual listed twice must appear twice; entries are not merged.
    gun.bombPrefabs = {spark, spark};
    Vector3 force(0.0f);
    const Gun::ShootTarget watch = [&force](Engine::GameObject*, float, int, int) {
        force = GameGlobalParam::getInstance()->beatBackForce;
    };
    gun.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), watch);
    ASSERT_EQ(Shots().size(), 3u);
    // The first pellet, 20 degrees to the left, hits.
    Shots()[0].damageFunc(enemy.gameObject(), 10000.0f, 0, 0);
    EXPECT_NEAR(Yaw(force), -20.0f, 1e-3f);
    // No wall stands here, so the push is not cut and keeps its length of 3.
    EXPECT_NEAR(Engine::Math::Magnitude(force), 3.0f, 1e-4f);
    int sparks = 0;
    for (const Engine::ParticleSystem* ps : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
        // Matching the name with "(Clone)" leaves the template itself out of the count.
        sparks += ps->gameObject()->name() == "Spark(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(sparks, 2);
    // Longer than the 0.2 s the visual lasts, after which both copies must be gone.
    Seconds(0.3);
    sparks = 0;
    for (const Engine::ParticleSystem* ps : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
        sparks += ps->gameObject()->name() == "Spark(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(sparks, 0);
}

TEST_F(GunTest, ChainedShotAddsDistinctEnemiesFromTheSweep)
{
    const EnemyAttack& aimed = AddTarget(Vector3(0.0f, 0.5f, 5.0f));
    std::vector<Engine::Transform*> others;
    for (int i = 0; i < 4; ++i) {
        // The x values are -2.25, -0.75, 0.75 and 2.25 at z = 3, so the widest lies about 37
        // degrees off the aim, within 45 on either side.
        others.push_back(Body(AddTarget(Vector3(static_cast<float>(i) * 1.5f - 2.25f, 0.5f, 3.0f))));
    }
    Give(T::Type_MultShootAngle, 3.0f, 90.0f);
    auto gun = MakeGun<Gun::ShotBulletGun>();
    gun.shootRange = 8.0f;
    gun.bullet = RecordingTemplate();
    gun.Initialize(heroes[0]);
    const Game::GameTransform target(Body(aimed));
    gun.Shoot(&Buffs(), 1, 10000.0f, kMuzzle, Engine::Math::Identity(), &target, EnemyCheck(), Recorder());
    // The count of 3 includes the aimed shot, which comes first; the other two take a different
    // enemy each.
    ASSERT_EQ(Shots().size(), 3u);
    EXPECT_EQ(Shots()[0].target, Body(aimed));
    EXPECT_NE(Shots()[1].target, Shots()[2].target);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_NE(std::find(others.begin(), others.end(), Shots()[i].target), others.end());
        // Added shots carry no extra record, and their direction stays that of the main aim; the
        // target is what differs.
        EXPECT_FALSE(Shots()[i].extra);
        EXPECT_FLOAT_EQ(Shots()[i].direction.z, 1.0f);
    }
}

} // namespace
