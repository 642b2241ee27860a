/*
 * Steps the logic clock in 17 ms frames over traps that run through a cycle of timed keys, and
 * checks when the damage box hurts a hero and where a wall cuts it short. Key describes one point
 * of the cycle, Trap builds a live trap from such keys, and Ticks advances time and returns the
 * hero's loss per frame. The mask tests add a wall and clip the same kind of box against it.
 */
#include "battle/trap/TrapCommon.h"
#include "battle/trap/TrapDamageMaskObstacle.h"
#include "battle/trap/TrapScaleMaskObstacle.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/runtime/GameViewArea.h"
#include "framework/runtime/GameVisible.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/BuffTest.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace {

class TrapCommonTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        // The layer mask is a bit, the hero's layer an index: 1 << 10 and SetLayer(10) have to
        // match for the trap to find the collider.
        PlayerController::getInstance()->playerLayer = 1 << 10;
        Game::PlayerInfo& info = AddHero(1, 1000000, 1000000);
        hp = &info.hp;
        heroes.back()->SetLayer(10);
        heroes.back()->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }

    // A coolDownKey of 0 sets no cool-down. The extents are halves, so the box is 2 wide on each
    // axis.
    static Game::TrapInfo Key(int time, bool active, int coolDownKey)
    {
        Game::TrapInfo key;
        key.keyTime = time;
        key.isActive = active;
        key.damage = 10;
        key.damageCoolDownKey = coolDownKey;
        key.damageHalfExtents = {1.0f, 1.0f, 1.0f};
        return key;
    }

    // A trap whose own renderer reports its visibility.
    Game::TrapCommon* Trap(const std::vector<Game::TrapInfo>& keys, const Vector3& at = Vector3(0.0f))
    {
        GameObject* object = GameObject::Create("Trap");
        object->transform()->SetPosition(at);
        object->SetActive(false);
        Game::TrapCommon* trap = object->AddComponent<Game::TrapCommon>();
        trap->activeInfos = keys;
        object->AddComponent<MeshRenderer>();
        object->AddComponent<Utility::GameVisible>();
        object->SetActive(true);
        Frames(1); // its first frame
        return trap;
    }

    // The damage each 17 ms logic frame deals, over the given logic time.
    std::vector<int> Ticks(int ms)
    {
        std::vector<int> hits;
        // The count rounds up: 1000 ms gives 59 frames, or 1003 ms of logic time, and 17 ms gives
        // exactly one.
        for (int t = 0; t < ms; t += 17) {
            const int before = *hp;
            AdvanceTo(Now() + 17);
            hits.push_back(before - *hp);
        }
        return hits;
    }

    int* hp = nullptr;
};

TEST_F(TrapCommonTest, OnlyTheSegmentBeforeAnActiveKeyHurtsAndWithoutCoolDownEveryFrame)
{
    // A key's active flag governs the stretch that leads up to it: 0 to 500 ms is harmless, 500 to
    // 1000 ms hurts.
    Trap({Key(0, false, 0), Key(500, false, 0), Key(1000, true, 0)});
    const std::vector<int> hits = Ticks(1000);
    int early = 0;
    int late = 0;
    // Frame 29 ends at 493 ms and counts as early, frame 30 ends at 510 ms and counts as late.
    // That leaves 30 late frames, so a minimum of 28 allows for the edges.
    for (size_t i = 0; i < hits.size(); ++i) {
        (static_cast<int>(i + 1) * 17 < 500 ? early : late) += hits[i] > 0 ? 1 : 0;
    }
    EXPECT_EQ(early, 0);
    EXPECT_GE(late, 28); // every frame from 500 ms to 1000 ms
}

TEST_F(TrapCommonTest, ASharedCoolDownKeySparesTheHeroFromBothTrapsAndBossExtraIsBossDamage)
{
    // The raise applies to the trap's own damage only: 10 x 1.2 + 50 = 62, whereas raising the sum
    // would give 72.
    GameGlobalParam::getInstance()->trapDamageEnhance = 200;
    Game::TrapCommon* first = Trap({Key(100, true, 1)});
    Game::TrapCommon* second = Trap({Key(100, true, 1)});
    first->externalDamagedamage = 50;
    first->externalDamageStyle = 4;
    second->externalDamagedamage = 50;
    second->externalDamageStyle = 4;
    const std::vector<int> hits = Ticks(1000);
    int count = 0;
    for (int hit : hits) {
        if (hit > 0) {
            ++count;
            EXPECT_EQ(hit, 62); // 10 raised by 200 per mille, plus 50
        }
    }
    // Each trap goes through its 100 ms cycle about ten times, yet the shared key 1 lets a single
    // hit through.
    EXPECT_EQ(count, 1);
}

TEST_F(TrapCommonTest, OutOfSightItNeitherMovesNorHurtsAndCatchesUpWhenSeenAgain)
{
    Game::TrapInfo moved = Key(200, true, 0);
    moved.position = {0.0f, 0.0f, 3.0f};
    Game::TrapCommon* trap = Trap({Key(100, true, 0), moved});
    MeshRenderer* renderer = trap->GetComponent<MeshRenderer>();
    renderer->SetVisible(false);
    EXPECT_FALSE(trap->isVisible());
    const std::vector<int> hidden = Ticks(1000);
    EXPECT_EQ(std::count_if(hidden.begin(), hidden.end(), [](int hit) { return hit > 0; }), 0);
    EXPECT_EQ(trap->lastKeyIndex(), 0);
    EXPECT_EQ(trap->lastLoopCount(), 0);
    EXPECT_EQ(trap->transform()->position(), Vector3(0.0f));

    renderer->SetVisible(true);
    // The last key closes the cycle at 200 ms. This frame brings the logic time to about 1020 ms,
    // and 1020 / 200 gives 5 full cycles.
    Ticks(17);
    // Five cycles went by unseen: all but the last are skipped, the last one's keys pass at once.
    EXPECT_EQ(trap->lastLoopCount(), 5);
    EXPECT_GT(Ticks(200)[0], 0);
}

TEST_F(TrapCommonTest, TheBattleCameraDecidesWhichReportersAreSeen)
{
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    // From 10 up and 6 back, a 60 degree pitch meets the ground at z = -6 + 10 / tan 60, about
    // -0.2. The origin is thus near the centre of the view and x = 60 far outside it.
    eye->transform()->SetPosition({0.0f, 10.0f, -6.0f});
    eye->transform()->SetRotation(Math::Euler(60.0f, 0.0f, 0.0f));
    eye->AddComponent<Camera>();
    Game::TrapCommon* near = Trap({Key(100, true, 0)});
    Game::TrapCommon* far = Trap({Key(100, true, 0)}, {60.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(near->isVisible());
    EXPECT_FALSE(far->isVisible());
    const auto outline = Utility::GameViewArea::Current();
    ASSERT_TRUE(outline.has_value());
    EXPECT_TRUE(Utility::GameViewArea::Contains(*outline, Vector3(0.0f)));
    EXPECT_FALSE(Utility::GameViewArea::Contains(*outline, Vector3(60.0f, 0.0f, 0.0f)));

    // A forced invisibility wins over the camera; without a camera everything counts as seen.
    near->GetComponent<MeshRenderer>()->SetVisible(false);
    Frames(1);
    EXPECT_FALSE(near->isVisible());
    Destroy(eye);
    Frames(1);
    EXPECT_TRUE(far->isVisible());
    EXPECT_FALSE(near->isVisible());
}

// The wall is 1 deep around z = 4.5, so its near face lies at z = 4; the numbers in the mask tests
// follow from that.
class TrapMaskTest : public TrapCommonTest {
protected:
    void SetUp() override
    {
        TrapCommonTest::SetUp();
        PlayerController::getInstance()->obstacleLayer = 1 << 11;
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(11);
        wall->transform()->SetPosition({0.0f, 0.0f, 4.5f});
        wall->AddComponent<BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    }

    Game::TrapDamageMaskObstacle* Mask(GameObject* parent)
    {
        GameObject* holder = GameObject::Create("Mask");
        holder->SetActive(false); // measured at its creation step, once its extents are set
        // Keeps the local pose, so the mask measures from its parent's origin.
        holder->transform()->SetParent(parent->transform(), false);
        auto* mask = holder->AddComponent<Game::TrapDamageMaskObstacle>();
        mask->maskExtentsMin = {1.0f, 1.0f, 0.0f};
        mask->maskExtentsMax = {1.0f, 1.0f, 10.0f};
        holder->SetActive(true);
        return mask;
    }
};

TEST_F(TrapMaskTest, TheMaskCutsTheBoxAtTheWallAndWhatLiesBehindItAway)
{
    Game::TrapInfo key = Key(100, true, 0);
    key.damagePosition = {0.0f, 0.0f, 5.0f};
    key.damageHalfExtents = {1.0f, 1.0f, 5.0f};
    Game::TrapCommon* trap = Trap({key});
    Game::TrapDamageMaskObstacle* mask = Mask(trap->gameObject());
    // The mask reaches from z = 0 to 10 and is stopped at 4, which leaves centre 2 and half depth
    // 2.
    EXPECT_EQ(mask->maskRealPosition(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(mask->maskRealHalfExtents(), Vector3(1.0f, 1.0f, 2.0f));

    Vector3 pos{0.0f, 0.0f, 5.0f};
    Quaternion rot = Math::Identity();
    Vector3 half{1.0f, 1.0f, 5.0f};
    mask->ApplyMask(pos, rot, half);
    EXPECT_EQ(pos, Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(half, Vector3(1.0f, 1.0f, 2.0f));

    Vector3 behind{0.0f, 0.0f, 7.0f};
    Vector3 behindHalf{1.0f, 1.0f, 1.0f};
    // This box spans 6 to 8 and shares nothing with the measured 0 to 4, so its extents drop to
    // zero.
    mask->ApplyMask(behind, rot, behindHalf);
    EXPECT_EQ(behindHalf, Vector3(0.0f));

    // Moving the mask later leaves the measured area where it was.
    mask->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    Vector3 again{0.0f, 0.0f, 5.0f};
    Vector3 againHalf{1.0f, 1.0f, 5.0f};
    mask->ApplyMask(again, rot, againHalf);
    EXPECT_EQ(againHalf, Vector3(1.0f, 1.0f, 2.0f));
}

TEST_F(TrapMaskTest, AHeroBehindTheWallIsSparedOneInFrontIsHit)
{
    Game::TrapInfo key = Key(100, true, 0);
    key.damagePosition = {0.0f, 0.0f, 5.0f};
    key.damageHalfExtents = {1.0f, 1.0f, 5.0f};
    // z = 7 is inside the uncut box of 0 to 10 but outside the masked 0 to 4, so it is the mask
    // that spares the hero.
    heroes.back()->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    Game::TrapInfo start = key; // the same box from the cycle's start
    start.keyTime = 0;
    Game::TrapCommon* trap = Trap({start, key});
    trap->damageMasks.emplace_back(Mask(trap->gameObject()));
    Ticks(100);
    EXPECT_EQ(*hp, 1000000);
    // ASSERT, not EXPECT: reading through an empty optional on the next line would be undefined.
    ASSERT_TRUE(trap->lastDamageBox().has_value());
    EXPECT_EQ(trap->lastDamageBox()->halfExtents, Vector3(1.0f, 1.0f, 2.0f));
    heroes.back()->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    Ticks(100);
    EXPECT_LT(*hp, 1000000);
}

TEST_F(TrapMaskTest, TheScaleMaskShortensTheVisualToTheWall)
{
    GameObject* beam = GameObject::Create("Beam");
    GameObject* visual = GameObject::Create("Visual");
    visual->transform()->SetParent(beam->transform(), false);
    auto* scaler = beam->AddComponent<Game::TrapScaleMaskObstacle>();
    scaler->maskExtentsMax = {1.0f, 1.0f, 10.0f};
    scaler->target = visual->transform();
    Frames(1);
    // 4 of 10 units are free, so z shrinks to 0.4 while the width and height stay.
    EXPECT_NEAR(visual->transform()->localScale().z, 0.4f, 1e-5f);
    EXPECT_EQ(visual->transform()->localScale().x, 1.0f);
    EXPECT_EQ(visual->transform()->localScale().y, 1.0f);
}

} // namespace
