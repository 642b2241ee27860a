// Every screen as a player sees it: each view is opened the way a player opens it, laid out, and
// looked over for raw language keys, unfilled formats, pictures that did not load, buttons that
// cannot be brought onto the screen and bars whose fill does not show their value.
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"
#include "guide/MgrGuide.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/campaign/chapter/ChapterHeroSelect.h"
#include "screens/campaign/chapter/ChapterPage.h"
#include "screens/campaign/equip/EquipDismantleSoloResult.h"
#include "support/HeroScreenTest.h"
#include "support/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace Game;

namespace {

using Fault = TestSupport::ScreenFault;

class ScreenCheckTest : public TestSupport::HeroScreenTest {
protected:
    // The faults of a view, and the pictures that failed to load while it opened.
    std::vector<Fault> Check(const std::string& view, const Engine::GameObject* root, size_t logFrom) const
    {
        return _check.Check(view, root, log, logFrom);
    }

private:
    TestSupport::ScreenCheck _check;
};

constexpr const char* kMain = "Canvas/ViewRoot/MainRoot/MainView";
constexpr const char* kChapter = "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage";
constexpr const char* kPopups = "Canvas/ViewRoot/PopupRoot";
constexpr const char* kSecondary = "Canvas/ViewRoot/SecondaryRoot";

struct Row {
    std::string view;
    // Presses, in order, each followed by a second of play.
    std::vector<std::string> presses;
    // The object looked over once the presses are done.
    std::string root;
    // Diamonds of the account: short ones open the top-up.
    int diamond = 400;
    // What the account or the device holds beyond the demo bag, set before the main scene opens.
    std::function<void()> before = nullptr;
    // Run once the main scene is open, before the presses: what only an open scene can hold,
    // or the view opened by code where the demo's content gives a player no way there.
    std::function<void()> entered = nullptr;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.view; }

std::vector<std::string> Then(std::vector<std::string> presses, const std::string& next)
{
    presses.push_back(next);
    return presses;
}

// Every view of the main scene's view stack, opened as the player opens it from the main page,
// the hero screens and the shop, as the road and the hero screens' script reach them.
std::vector<Row> Rows()
{
    const std::string chapter = kChapter;
    const std::string popups = kPopups;
    const std::string secondary = kSecondary;
    const std::string shop = std::string(kMain) + "/Pages/Content/ShopPage/Shop/ShopList/Content";
    const std::string heroes = std::string(kMain) + "/Pages/Content/HeroPage/HeroList/Scroll/Content";
    // The hero detail's first piece, opened.
    const std::vector<std::string> detail = {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
        secondary + "/HeroMain/PageEquip/Bag/Content/Cell0"};
    const auto closeGuides = [] {
        for (const int guide : {1, 2}) {
            MgrGuide::getInstance()->DoGuideClosed(guide);
        }
    };
    // The bulk dismantle's presses, up to its confirmation.
    const std::vector<std::string> dismantle = {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
        secondary + "/HeroMain/PageEquip/BtnFuse", popups + "/EquipEnhanceView/Tabs/TabDismantle",
        popups + "/EquipEnhanceView/Pages/DismantlePage/List/Content/Cell0",
        popups + "/EquipEnhanceView/Pages/DismantlePage/BtnDismantle"};
    return {
        // The pager holds the chapter, hero and shop pages side by side.
        {"MainView", {}, kMain},
        {"PatrolView", {chapter + "/PatrolEnter"}, popups + "/PatrolView"},
        {"PatrolFastView", {chapter + "/PatrolEnter", popups + "/PatrolView/BtnFast"}, popups + "/PatrolFastView"},
        {"BattlePassView", {chapter + "/BattlePassEnter"}, popups + "/BattlePassView"},
        {"DailySignView", {chapter + "/SignEnter"}, popups + "/DailySignView"},
        {"DailyGiftView", {chapter + "/DailyGiftEnter"}, popups + "/DailyGiftView"},
        {"TimeLimitGiftView", {chapter + "/TimeLimitGiftEnter"}, popups + "/TimeLimitGiftView"},
        {"TechnologyView", {chapter + "/BtnTechnology"}, secondary + "/TechnologyView"},
        {"ChapterSelect", {chapter + "/BtnSelect"}, secondary + "/ChapterSelect"},
        {"ChapterReward", {chapter + "/RewardEnter"}, secondary + "/ChapterReward"},
        {"AcPointBuy", {chapter + "/AcPoint"}, popups + "/AcPointBuy"},
        {"HeroMain", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0"}, secondary + "/HeroMain"},
        {"HeroMain star page", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
                                   secondary + "/HeroMain/BtnStar"}, secondary + "/HeroMain"},
        {"EquipDetail", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
                            secondary + "/HeroMain/PageEquip/Bag/Content/Cell0"},
            popups + "/EquipDetail"},
        {"EquipEnhanceView", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
                                 secondary + "/HeroMain/PageEquip/BtnFuse"},
            popups + "/EquipEnhanceView"},
        {"HeroTmplView", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroUnlockRow0/Tile0"}, secondary + "/HeroTmplView"},
        {"ShopBaoxiangDetail", {std::string(kMain) + "/TabBar/TabShop", shop + "/Baoxiang/Nodes/Baoxiang1"},
            popups + "/ShopBaoxiangDetail"},
        {"ShopBaoxiangResult", {std::string(kMain) + "/TabBar/TabShop", shop + "/Baoxiang/Nodes/Baoxiang1/BtnAdv"},
            popups + "/ShopBaoxiangResult"},
        {"ShopDailyRewardResult", {std::string(kMain) + "/TabBar/TabShop", shop + "/DailyReward/Row0/BtnFree"},
            popups + "/ShopDailyRewardResult"},
        {"HeroOrigin", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroUnlockRow0/Tile0",
                           secondary + "/HeroTmplView/BtnSource"},
            popups + "/HeroOrigin"},
        {"BattlePassPurchaseVIP", {chapter + "/BattlePassEnter", popups + "/BattlePassView/Header/BtnVip"},
            popups + "/BattlePassPurchaseVIP"},
        {"NewHeroUnlock", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroUnlockRow0/Tile1/NodeDiamondUnlock/BtnUnlock"},
            popups + "/NewHeroUnlock"},
        {"FuseResult", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroOpendRow0/Tile0",
                           secondary + "/HeroMain/PageEquip/BtnFuse", popups + "/EquipEnhanceView/Pages/FusePage/List/Content/Cell0",
                           popups + "/EquipEnhanceView/Pages/FusePage/List/Content/Cell1",
                           popups + "/EquipEnhanceView/Pages/FusePage/List/Content/Cell2",
                           popups + "/EquipEnhanceView/Pages/FusePage/BtnFuse"},
            popups + "/FuseResult"},
        {"StageAlert", dismantle, popups + "/StageAlert"},
        {"EquipDismantleViewResult", Then(dismantle, popups + "/StageAlert/Dialog/BtnOk"), popups + "/EquipDismantleViewResult"},
        {"DropRewardResult", {chapter + "/SignEnter", popups + "/DailySignView/Dialog/ShowList/Content/DailySignViewComp(Clone)/BtnTake"},
            popups + "/DropRewardResult"},
        {"StageShopDiamond", {std::string(kMain) + "/TabBar/TabHero", heroes + "/HeroUnlockRow0/Tile1/NodeDiamondUnlock/BtnUnlock"},
            popups + "/StageShopDiamond", 100},
        // Chapter 1 won: chapter 2 is introduced once, as the road meets it.
        {"ChapterNewGuide", {}, popups + "/ChapterNewGuide", 400, [] { MgrChapter::getInstance()->SetChapterMissionComplete(1, 3); }},
        // Picking the squad needs more heroes than a squad holds, more than the demo has: opened
        // as the chapter page opens it, over the demo's four.
        {"ChapterHeroSelect", {}, popups + "/ChapterHeroSelect", 400, [] {
                for (const int id : {2, 3, 4}) {
                    MgrPlayer::getInstance()->OpenPlayer(MgrPlayer::CreatePlayerData(id));
                }
            },
            [] {
                ChapterPage* page = Engine::FindObjectOfType<ChapterPage>();
                ASSERT_NE(page, nullptr);
                ChapterHeroSelect::DoShow(page->heroSelectPrefab.get(), MgrChapter::getInstance()->GetChapterTemplate(1), page);
            }},
        // The piece's own dismantle shows once the guides that hide it are done.
        {"EquipDismantleSolo", Then(detail, popups + "/EquipDetail/Dialog/BtnDismantle"), popups + "/EquipDismantleSolo", 400, closeGuides},
        // The game dismantles one piece into the shared reward popup; this one-piece result is
        // opened by code, for the bag's first piece.
        {"EquipDismantleSoloResult", {}, popups + "/EquipDismantleSoloResult", 400, nullptr,
            [] {
                const std::shared_ptr<EquipData> piece = MgrEquipData::getInstance()->GetEquipData(1);
                ASSERT_NE(piece, nullptr);
                ASSERT_NE(EquipDismantleSoloResult::Show(
                              Engine::Resources::LoadTemplate("MainScene/Equip/EquipDismantleSoloResult"), *piece),
                    nullptr);
            }},
        // The paid pass's third tier lets the player pick one of its rewards.
        {"DropRewardSelect", {chapter + "/BattlePassEnter",
                                 popups + "/BattlePassView/RewardList/Content/Level3/Vip"},
            popups + "/DropRewardSelect", 400, nullptr, [] {
                MgrBattlePass& pass = *MgrBattlePass::getInstance();
                pass.battlePassData()->isVip = true;
                pass.battlePassData()->level = 3;
            }},
        // A store purchase waits behind the busy indicator until the store answers.
        {"StageBusy", {std::string(kMain) + "/TabBar/TabShop", shop + "/Diamond/Pack1"}, popups + "/StageBusy", 400,
            [] { Engine::Application::SetSetting("sdk.store.purchaseSeconds", 20.0); }},
    };
}

class ScreenCheckViews : public ScreenCheckTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ScreenCheckViews, ShowsItsTextsPicturesButtonsAndBarsWhole)
{
    const Row& row = GetParam();
    // The demo bag's account: one hero owned with pieces to wear, heroes left to unlock.
    Own({1});
    for (const int tmpl : {101, 101, 101, 201, 301, 401, 501}) {
        Piece(tmpl);
    }
    root->dataRoot->coin = 5000;
    root->dataRoot->diamond = row.diamond;
    if (row.before) {
        row.before();
    }
    EnterMainScene();
    Seconds(1);
    if (row.entered) {
        row.entered();
        Frames(2);
    }
    const size_t logFrom = log.lines().size();
    for (const std::string& press : row.presses) {
        ASSERT_TRUE(Engine::UiDriver::Click(press)) << "press " << press << ": " << log.lines().back().text;
        Seconds(1);
    }
    // A video plays for 2 s before what it pays for opens.
    Seconds(3);
    const Engine::GameObject* view = Find(row.root);
    ASSERT_NE(view, nullptr) << row.view << " did not open at " << row.root << "\n" << Engine::UiDriver::Dump();
    const std::vector<Fault> found = Check(row.view, view, logFrom);
    std::ostringstream faults;
    for (const Fault& f : found) {
        faults << "    " << f.view << " / " << f.object << " / " << f.kind << "\n";
    }
    EXPECT_TRUE(found.empty()) << "faults on screen:\n" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenCheckViews, ::testing::ValuesIn(Rows()), [](const auto& info) {
    std::string name;
    for (const char c : info.param.view) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name.push_back(c);
        }
    }
    return name;
});

// Every bar of every screen template: a value of 5 in 0..30 fills a sixth of the bar, from its
// start, however the template sized the fill.
TEST_F(ScreenCheckTest, EveryTemplatesBarsFillInProportionToTheirValue)
{
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    const std::filesystem::path assets = TestSupport::DemoAssetsPath();
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "MainScene")) {
        if (entry.path().extension() == ".prefab") {
            templates.push_back(std::filesystem::relative(entry.path(), assets).replace_extension().generic_string());
        }
    }
    std::sort(templates.begin(), templates.end());
    int bars = 0;
    for (const std::string& path : templates) {
        Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(path);
        ASSERT_NE(tmpl, nullptr) << path;
        std::vector<Engine::Slider*> sliders;
        tmpl->GetComponentsInChildren<Engine::Slider>(sliders, true);
        // The bar and its fill as the template lays them out, driven by a slider of their own.
        for (const Engine::Slider* tmplSlider : sliders) {
            const Engine::RectTransform* tmplFill = tmplSlider->fillRect.get();
            const auto* tmplBar = tmplFill != nullptr ? dynamic_cast<const Engine::RectTransform*>(tmplFill->parent()) : nullptr;
            if (tmplBar == nullptr) {
                continue;
            }
            ++bars;
            Engine::GameObject* barObj = Engine::GameObject::Create("Bar");
            auto* bar = barObj->AddComponent<Engine::RectTransform>();
            bar->SetParent(canvas->transform(), false);
            bar->SetSizeDelta(tmplBar->sizeDelta());
            Engine::GameObject* fillObj = Engine::GameObject::Create("Fill");
            auto* fill = fillObj->AddComponent<Engine::RectTransform>();
            fill->SetParent(bar, false);
            Engine::Json fields;
            tmplFill->WriteFields(fields);
            fields.erase("position");
            fill->ReadFields(fields);
            auto* slider = barObj->AddComponent<Engine::Slider>();
            slider->direction = tmplSlider->direction;
            slider->fillRect = fill;
            slider->SetMaxValue(30.0f);
            slider->SetValue(5.0f);
            Engine::Vector3 f[4], b[4];
            fill->GetWorldCorners(f);
            bar->GetWorldCorners(b);
            const std::string where = path + " " + tmplSlider->gameObject()->name();
            EXPECT_NEAR(f[2].x - f[0].x, (b[2].x - b[0].x) / 6.0f, 0.5f) << where;
            EXPECT_NEAR(f[0].x, b[0].x, 0.5f) << where;
            Engine::Destroy(barObj);
        }
    }
    EXPECT_GT(bars, 5);
}

} // namespace
