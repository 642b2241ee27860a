#include "battle/trap/TrapCommon.h"
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/BuffTest.h"

#include <vector>

using namespace Engine;

namespace {

class TrapCommonTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        PlayerController::getInstance()->playerLayer = 1 << 10;
        Game::PlayerInfo& info = AddHero(1, 1000000, 1000000);
        hp = &info.hp;
        heroes.back()->SetLayer(10);
        heroes.back()->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }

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

    Game::TrapCommon* Trap(const std::vector<Game::TrapInfo>& keys)
    {
        GameObject* object = GameObject::Create("Trap");
        object->SetActive(false);
        Game::TrapCommon* trap = object->AddComponent<Game::TrapCommon>();
        trap->activeInfos = keys;
        object->SetActive(true);
        Frames(1); // its first frame
        return trap;
    }

    // The damage each 17 ms logic frame deals, over the given logic time.
    std::vector<int> Ticks(int ms)
    {
        std::vector<int> hits;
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
    Trap({Key(0, false, 0), Key(500, false, 0), Key(1000, true, 0)});
    const std::vector<int> hits = Ticks(1000);
    int early = 0;
    int late = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        (static_cast<int>(i + 1) * 17 < 500 ? early : late) += hits[i] > 0 ? 1 : 0;
    }
    EXPECT_EQ(early, 0);
    EXPECT_GE(late, 28); // every frame from 500 ms to 1000 ms
}

TEST_F(TrapCommonTest, ASharedCoolDownKeySparesTheHeroFromBothTrapsAndBossExtraIsBossDamage)
{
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
    EXPECT_EQ(count, 1);
}

} // namespace
