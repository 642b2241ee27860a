/*
 * Walks a squad of three with a simulated touch and checks what walking brings about: a step sound
 * per hero and footprints borrowed from the object pool. Letting go must silence the steps and
 * bring every print back.
 */
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/audio/AudioSource.h"
#include "hero/body/PlayerCtrl.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/squad/PlayerController.h"
#include "support/SquadScene.h"

using namespace Engine;

namespace {

class PlayerRunTest : public TestSupport::SquadScene {
protected:
    static int FootprintsOut()
    {
        int used = 0;
        // Prints may come from more than one pool rule, so uses are summed by prefab name; rules
        // without a prefab are skipped.
        for (const auto& [id, rule] : Utility::GameObjectPool::GetObjectRuleInfo()) {
            if (rule->GetPrefab() != nullptr && rule->GetPrefab()->name() == "Footprint") {
                used += rule->GetUsedAmount();
            }
        }
        return used;
    }
    bool StepSounding(int index) const
    {
        const Transform* step = Hero(index).transform()->Find("Audio/Step");
        // A hero without the step object counts as silent.
        return step != nullptr && step->gameObject()->GetComponent<AudioSource>()->isPlaying();
    }
};

TEST_F(PlayerRunTest, WalkersSoundTheirStepsAndLeaveFootprintsThatGoBack)
{
    Build(3);
    EXPECT_EQ(FootprintsOut(), 0);
    Input::TouchDown(0, {540, 960});
    Frames(1);
    Input::TouchMove(0, {840, 960});
    Seconds(1.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(StepSounding(i)) << i;
    }
    // One print every 0.25 s per hero, each back after its second.
    EXPECT_GE(FootprintsOut(), 3 * 3);
    // About 4 prints per hero are out after a second; one either way allows for frame timing.
    EXPECT_LE(FootprintsOut(), 3 * 5);

    Input::TouchUp(0);
    Seconds(2.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(StepSounding(i)) << i;
    }
    EXPECT_EQ(FootprintsOut(), 0);
}

} // namespace
