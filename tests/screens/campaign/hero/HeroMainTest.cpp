#include "account/MgrPlayer.h"
#include "hero/roster/PlayerInfo.h"
#include "screens/campaign/equip/EquipDetail.h"
#include "screens/campaign/hero/HeroFloatStr.h"
#include "screens/campaign/hero/HeroMain.h"
#include "support/HeroScreenTest.h"

#include <algorithm>
#include <set>

using namespace Game;

namespace {

class HeroMainTest : public TestSupport::HeroScreenTest {
protected:
    static std::vector<HeroFloatStr*> Floats()
    {
        std::vector<HeroFloatStr*> out;
        for (HeroFloatStr* f : Engine::FindObjectsOfType<HeroFloatStr>()) {
            if (f->gameObject()->activeInHierarchy()) {
                out.push_back(f);
            }
        }
        return out;
    }
    // Ids shown by the bag's active cells, in grid order.
    static std::vector<int> BagIds(const HeroMain* main)
    {
        std::vector<std::pair<float, int>> cells;
        for (const auto& cell : main->bagEquipList->bagEqComps()) {
            if (cell->gameObject()->activeSelf()) {
                const auto* rect = dynamic_cast<const Engine::RectTransform*>(cell->transform());
                cells.push_back({-rect->anchoredPosition().y * 10000.0f + rect->anchoredPosition().x, cell->equipId()});
            }
        }
        std::sort(cells.begin(), cells.end());
        std::vector<int> ids;
        for (const auto& c : cells) {
            ids.push_back(c.second);
        }
        return ids;
    }
};

TEST_F(HeroMainTest, AStarUpgradePaysSoulsAndCoinCommitsAndFloatsTheGainOnce)
{
    Own({1});
    MgrPlayer::getInstance()->AddHeroSoul(1, 12);
    root->dataRoot->coin = 250;
    EnterMainScene();
    HeroMain* main = OpenHeroMain(1);
    ASSERT_NE(main, nullptr);
    // It can take its next star: the detail opens on the star page.
    EXPECT_TRUE(main->pageStar->gameObject()->activeSelf());
    Seconds(0.6);
    const PlayerData& hero = *MgrPlayer::getInstance()->GetPlayerData(1);
    const int hpBefore = PlayerInfo::Create(hero, false)->maxHp;

    main->DoUpgrade();
    EXPECT_EQ(hero.star, 2);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(1), 2);
    EXPECT_EQ(root->dataRoot->coin, 50);
    EXPECT_EQ(Commits("Hero_Upgrade"), (std::vector<Engine::Json>{Engine::Json::parse("[1]")}));
    const std::shared_ptr<PlayerInfo> after = PlayerInfo::Create(hero, false);
    EXPECT_GT(after->maxHp, hpBefore);
    Engine::GameObject* view = Secondary(HeroMain::ViewName);
    EXPECT_EQ(TextAt(view, "TxtMaxHp"), "HP " + std::to_string(after->maxHp));
    Seconds(0.6);
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_NE(dynamic_cast<Engine::Text*>(Floats()[0]->txtStr.get())->text.find("HP + " + std::to_string(after->maxHp - hpBefore)), std::string::npos);
    // The text goes back to the pool after its time; no second one for the same values.
    Seconds(2);
    EXPECT_TRUE(Floats().empty());

    // Short of souls now: nothing is paid.
    main->DoUpgrade();
    EXPECT_EQ(hero.star, 2);
    EXPECT_EQ(root->dataRoot->coin, 50);
}

TEST_F(HeroMainTest, TheOpenPageDependsOnTheUpgradeAndSwitchingHeroesKeepsIt)
{
    Own({1, 3});
    EnterMainScene();
    HeroMain* main = OpenHeroMain(1);
    EXPECT_TRUE(main->pageEquip->gameObject()->activeSelf());
    EXPECT_FALSE(main->pageStar->gameObject()->activeSelf());
    // The guide puts hero 1 first: hero 3 is its right neighbour.
    EXPECT_FALSE(main->btSwitchLeft->gameObject()->activeSelf());
    main->DoShowPageStar();
    main->DoSwitchRight();
    EXPECT_EQ(main->heroId(), 3);
    EXPECT_TRUE(main->pageStar->gameObject()->activeSelf());
    EXPECT_TRUE(main->btSwitchLeft->gameObject()->activeSelf());
    EXPECT_FALSE(main->btSwitchRight->gameObject()->activeSelf());
}

TEST_F(HeroMainTest, TheBagListsUnwornPiecesAndTheFilterKeepsOtherHeroesPiecesOut)
{
    Own({1, 2});
    const int common = Piece(101);
    const int own = Piece(502);
    const int others = Piece(503);
    const int worn = Piece(201);
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{0, worn, 0, 0, 0, 0};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(worn), 1);
    EnterMainScene();
    // Hero 2 takes pieces bound to it: those bound to hero 1 come greyed after the rest; worn
    // pieces never show.
    HeroMain* main = OpenHeroMain(2);
    Frames(2);
    std::vector<int> ids = BagIds(main);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.back(), others);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end() - 1), (std::set<int>{common, own}));
    EXPECT_EQ(main->bagEquipList->greyCount(), 1u);
    EXPECT_EQ(main->equipFilter(), "equipType_all");
    main->OnClickEquipFilter();
    Frames(2);
    EXPECT_EQ(main->equipFilter(), "equipType_self");
    ids = BagIds(main);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{common, own}));
    main->OnClickEquipFilter();
    EXPECT_EQ(main->equipFilter(), "equipType_all");
    // The worn piece shows in its wearer's slot; hero 1 greys nothing. (With a piece worn the
    // first guide has closed, so the hero order no longer puts hero 1 first: go to it by id.)
    main->ShowHero(1);
    Frames(2);
    EXPECT_EQ(main->heroId(), 1);
    EXPECT_EQ(main->equipComps[1]->equipId(), worn);
    EXPECT_EQ(main->bagEquipList->greyCount(), 0u);
}

TEST_F(HeroMainTest, TheBagLaysOutOnlyTheVisibleRowsAndFollowsTheScroll)
{
    Own({1});
    std::vector<int> pieces;
    for (int i = 0; i < 60; ++i) {
        pieces.push_back(Piece(101 + 100 * (i % 5), 1 + i % 3));
    }
    EnterMainScene();
    HeroMain* main = OpenHeroMain(1);
    Frames(2);
    BagEquipList* bag = main->bagEquipList.get();
    const std::vector<int> top = BagIds(main);
    // 960 wide cells of 160: 6 columns; a 720 high window of 180 high rows: 4 rows.
    EXPECT_EQ(top.size(), 24u);
    EXPECT_LT(bag->norCount(), 60u);
    EXPECT_FLOAT_EQ(bag->eqList->content->sizeDelta().y, 10 * 180.0f);
    const size_t pool = bag->bagEqComps().size();

    bag->eqList->SetVerticalNormalizedPosition(0.0f);
    Frames(2);
    const std::vector<int> bottom = BagIds(main);
    EXPECT_EQ(bag->norCount(), 60u);
    EXPECT_EQ(bottom.size(), 24u);
    EXPECT_EQ(bag->bagEqComps().size(), pool);
    std::set<int> all(top.begin(), top.end());
    all.insert(bottom.begin(), bottom.end());
    EXPECT_EQ(all.size(), 48u);

    // Equipping one changes the count: the grid is measured again on the next pass.
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{pieces[0], 0, 0, 0, 0, 0};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(pieces[0]), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(bag->eqList->content->sizeDelta().y, 10 * 180.0f);
    std::vector<int> now = BagIds(main);
    EXPECT_EQ(std::count(now.begin(), now.end(), pieces[0]), 0);
}

TEST_F(HeroMainTest, APowerUpUnderAPopupFloatsOnlyOnceThePopupHasClosed)
{
    Own({1});
    const int weapon = Piece(101, 2, 5);
    EnterMainScene();
    HeroMain* main = OpenHeroMain(1);
    Seconds(0.6);
    EquipDetail* detail = EquipDetail::Open(Engine::Resources::LoadTemplate("MainScene/Equip/EquipDetail"), weapon, 1);
    Seconds(1);
    ASSERT_TRUE(main->equipComps[0]->equipId() == 0);
    detail->DoEquip();
    // Still under the detail popup in the frame of the press: the next check sees the view uncovered.
    Frames(2);
    EXPECT_EQ(main->equipComps[0]->equipId(), weapon);
    Seconds(0.6);
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_NE(dynamic_cast<Engine::Text*>(Floats()[0]->txtStr.get())->text.find("ATK +"), std::string::npos);

    // A second piece taken under an open popup waits for it to close.
    const int ring = Piece(501, 2, 5);
    Seconds(2);
    EquipDetail* second = EquipDetail::Open(Engine::Resources::LoadTemplate("MainScene/Equip/EquipDetail"), ring, 1);
    Engine::GameObject* cover = ViewStack::getInstance()->CreatePopupView("Cover", Engine::Resources::LoadTemplate("MainScene/Hero/HeroSource"), false);
    second->DoEquip();
    Seconds(1.2);
    EXPECT_TRUE(Floats().empty());
    ASSERT_NE(cover, nullptr);
    ViewStack::getInstance()->DestroyPopupView(std::string("Cover"));
    Seconds(0.6);
    EXPECT_EQ(Floats().size(), 1u);
}

} // namespace
