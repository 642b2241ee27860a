/*
 * Follows the first demo guide on the real main page, from waiting through pointing to closing.
 * The test changes the player's data, marks it dirty and runs two frames, after which the guide
 * controller and view are expected to have caught up. The state of the guide is read from the
 * controller, and what it points at from the view.
 */
#include "guide/GuideCtrl.h"
#include "guide/GuideMask.h"
#include "guide/GuideView.h"

#include "account/MgrPlayer.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

class DemoGuideTest : public TestSupport::MainPageTest {};

TEST_F(DemoGuideTest, TheFirstGuideWaitsForAPiecePointsAtTheHeroTabUntilAHeroWearsItThenMovesOn)
{
    Own({1});
    EnterMainScene();
    Frames(2);
    // Nothing to wear yet: no guide, no hand.
    EXPECT_EQ(GuideCtrl::existing() != nullptr ? GuideCtrl::existing()->activeGuideTmpl() : nullptr, nullptr);
    EXPECT_EQ(GuideView::getInstance(), nullptr);
    const MgrEquip::EquipTemplate* rifle = MgrEquip::getInstance()->GetEquipTemplate(101);
    ASSERT_NE(rifle, nullptr);
    MgrEquipData::getInstance()->CreateEquipData(*rifle, 1, 1);
    MgrPlayer::SetDirty();
    Frames(2);
    const GuideView* view = GuideView::getInstance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Find("Canvas/ViewRoot/GuideView"), view->gameObject());
    ASSERT_NE(view->guideShowTarget(), nullptr);
    EXPECT_EQ(view->guideShowTarget()->gameObject(), Find("Canvas/ViewRoot/MainRoot/MainView/TabBar/TabHero"));
    // The mask darkens the screen around it.
    ASSERT_NE(GuideMask::getInstance(), nullptr);

    // The hero's record is written directly, so the change has to be announced by SetDirty.
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{1};
    MgrPlayer::SetDirty();
    Frames(2);
    EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(1));
    // The next guide points at the equipment upgrade, which the main page does not show.
    ASSERT_NE(GuideCtrl::existing()->activeGuideTmpl(), nullptr);
    EXPECT_EQ(GuideCtrl::existing()->activeGuideTmpl()->id, 2);
    // A guide can be active without a target on screen; its pointer is then switched off.
    EXPECT_EQ(GuideView::getInstance()->guideShowTarget(), nullptr);
    EXPECT_FALSE(GuideView::getInstance()->ndTarget->gameObject()->activeSelf());
}

} // namespace
