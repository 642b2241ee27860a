/*
 * Opens four views that show a hero or an equipment piece and checks that no text in them still
 * holds a raw format. One hero wearing a weapon and one loose piece are set up first, so the views
 * have values to show. Each table entry opens its view and returns the root object, and the loop
 * searches that root for unfilled texts. The entries share one scene and run in order, the first
 * two reusing the same hero detail.
 */
#include "screens/campaign/equip/EquipDetail.h"
#include "screens/campaign/equip/EquipEnhanceView.h"
#include "support/HeroScreenTest.h"
#include "support/ShownTexts.h"

#include <functional>

using namespace Game;

namespace {

class EquipScreenTextTest : public TestSupport::HeroScreenTest {};

// Every screen showing a piece or a hero's gains fills or hides its formats and badges.
TEST_F(EquipScreenTextTest, PieceAndHeroScreensShowNoUnfilledFormat)
{
    Own({1});
    EnterMainScene();
    const int weapon = Piece(101, 1, 3);
    // The link is set from both ends: the hero's equips name the piece, and DoEquipToPlayer is
    // given the piece and its wearer.
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{weapon};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(weapon), 1);
    Piece(201);
    HeroMain* hero = OpenHeroMain(1);
    ASSERT_NE(hero, nullptr);
    struct Case {
        const char* screen;
        std::function<Engine::GameObject*()> open;
    };
    const std::vector<Case> cases{
        {"hero detail, equipment page",
            [&] {
                hero->DoShowPageEquip();
                Frames(2);
                return hero->gameObject();
            }},
        {"hero detail, star page",
            [&] {
                hero->DoShowPageStar();
                Frames(2);
                return hero->gameObject();
            }},
        {"equipment detail",
            [&] {
                EquipDetail* view =
                    EquipDetail::Open(Engine::Resources::LoadTemplate("MainScene/Equip/EquipDetail"), weapon, 1);
                Frames(2);
                return view->gameObject();
            }},
        {"equipment shop",
            [&] {
                EquipEnhanceView* view =
                    EquipEnhanceView::DoShow(Engine::Resources::LoadTemplate("MainScene/Equip/EquipEnhanceView"));
                Frames(2);
                view->DoSwitchTab(2);
                Frames(2);
                return view->gameObject();
            }},
    };
    for (const Case& c : cases) {
        Engine::GameObject* view = c.open();
        ASSERT_NE(view, nullptr) << c.screen;
        // An unfilled text is reported with the screen's name and the loop goes on, while a null
        // view ends the test.
        EXPECT_EQ(TestSupport::UnfilledTexts(view), std::vector<std::string>{}) << c.screen;
    }
}

} // namespace
