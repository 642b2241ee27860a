#include "hero/bulleteffect/LDCoolDownTimeInstance.h"
#include "hero/bulleteffect/LDCoolDownTimesMgr.h"
#include "support/BuffTest.h"

namespace {

class LDCoolDownTimesMgrTest : public TestSupport::BuffTest {};

TEST_F(LDCoolDownTimesMgrTest, TryStartsAWaitWhoseEndIsExclusiveAndRestartsNeverShortenIt)
{
    const Game::LDCoolDownTimeInstance dots("Dot");
    const Game::LDCoolDownTimeInstance traps("Trap");
    struct Step {
        int time;
        bool granted;
    };
    const Step steps[] = {{1000, true}, {1400, false}, {1499, false}, {1500, true}};
    for (const Step& s : steps) {
        AdvanceTo(s.time);
        EXPECT_EQ(dots.TryUpdateCoolDownTime(1, 7, 500), s.granted) << s.time;
    }
    // Same hero and key under another tag, or another hero: books of their own.
    EXPECT_TRUE(traps.TryUpdateCoolDownTime(1, 7, 500));
    EXPECT_TRUE(dots.TryUpdateCoolDownTime(2, 7, 500));
    EXPECT_FALSE(Game::LDCoolDownTimesMgr::getInstance()->IsCoolDownTime("Other", 1, 7));
    EXPECT_FALSE(dots.IsCoolDownTime(3, 7));

    // The wait from 1500 ends at 2000; a restart at 1600 with 200 keeps it, with 800 moves it to 2400.
    AdvanceTo(1600);
    dots.UpdateCoolDownTime(1, 7, 200);
    AdvanceTo(1999);
    EXPECT_TRUE(dots.IsCoolDownTime(1, 7));
    AdvanceTo(1600);
    dots.UpdateCoolDownTime(1, 7, 800);
    AdvanceTo(2399);
    EXPECT_TRUE(dots.IsCoolDownTime(1, 7));
    AdvanceTo(2400);
    EXPECT_FALSE(dots.IsCoolDownTime(1, 7));
}

} // namespace
