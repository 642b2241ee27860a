/*
 * Checks the diamond counter shown in battle: the amount it displays, how often it refreshes, the
 * shop popup it opens, and its role as the target of flying diamonds when the main scene's counter
 * is switched off. The fixture method assembles a counter under a MainCanvas, and the tests change
 * the account balance or the loot and compare the text over time. The flight test has both
 * counters present and tells them apart by the icons parented under each.
 */
#include "account/MgrRoot.h"
#include "battle/result/StageShopDiamond.h"
#include "battle/ui/StageDiamond.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "progression/ExtraDropInstance.h"
#include "screens/economy/currency/CurrencyDiamond.h"
#include "screens/economy/currency/CurrencyFly.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

// The battle's diamond counter on the demo content, beside the main scene's counter when a test
// wants both.
class StageDiamondTest : public TestSupport::MainPageTest {
protected:
    StageDiamond* AddStageCounter()
    {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<MainCanvas>();
        Engine::GameObject* obj = Engine::GameObject::Create("StageDiamond");
        obj->AddComponent<Engine::RectTransform>();
        obj->transform()->SetParent(canvas->transform(), false);
        Engine::GameObject* txt = Engine::GameObject::Create("TxtDiamond");
        // This text is the pattern the amount is put into, so 55 shows as plain 55.
        txt->AddComponent<Engine::Text>()->text = "{0}";
        txt->transform()->SetParent(obj->transform(), false);
        auto* counter = obj->AddComponent<StageDiamond>();
        // The fields are filled after the component was added, so a caller has to run a frame
        // before it checks the text.
        counter->txtDiamond = txt->GetComponent<Engine::Text>();
        CurrencyFlyInfo::CurrencyFlyTmpl t;
        t.currencyAmount = 1;
        // This entry makes a flight of 20 diamonds send four icons, the number checked in the
        // flight test.
        t.flyCurrencyAmt = 4;
        t.currencyPrefab = Engine::Resources::LoadTemplate("MainScene/Currency/DiamondIcon");
        counter->flyInfo.flyTmpls = {t};
        return counter;
    }
    static std::string Shown(const StageDiamond* c) { return dynamic_cast<const Engine::Text*>(c->txtDiamond.get())->text; }
    static int IconsUnder(Engine::Component* c)
    {
        std::vector<CurrencyFly*> icons;
        // Icons in flight are children of the counter they fly to, so counting them there shows
        // which counter was chosen.
        c->gameObject()->GetComponentsInChildren(icons);
        return static_cast<int>(icons.size());
    }
};

TEST_F(StageDiamondTest, ShowsTheSpendableDiamondsTwiceASecondAndOpensTheTopUp)
{
    root->dataRoot->diamond = 40;
    GameLogicGlobal::getInstance()->lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, 15, 0, 0)};
    StageDiamond* counter = AddStageCounter();
    Frames(1);
    // The 40 diamonds of the account plus the 15 of the run's loot.
    EXPECT_EQ(Shown(counter), "55");
    root->dataRoot->diamond = 10;
    // At 0.3 s the old amount still stands; by 0.6 s a refresh is due and gives 10 + 15 = 25.
    Seconds(0.3);
    EXPECT_EQ(Shown(counter), "55");
    Seconds(0.3);
    EXPECT_EQ(Shown(counter), "25");

    counter->OnClickDiamond();
    const StageShopDiamond* popup = Engine::FindObjectOfType<StageShopDiamond>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), MainCanvas::getInstance()->transform());
}

TEST_F(StageDiamondTest, DiamondsFlyIntoTheStageCounterWhenTheMainOneIsAway)
{
    EnterMainScene();
    CurrencyDiamond* main = Engine::FindObjectOfType<CurrencyDiamond>();
    ASSERT_NE(main, nullptr);
    // With the main counter inactive, a flight has to find another target or be skipped.
    main->gameObject()->SetActive(false);
    root->dataRoot->diamond = 100;
    // Before any stage counter there is nowhere to fly: the amount shows at once.
    CurrencyDiamond::DoDiamondFly(20, {0.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(root->GetShowDiamond(), 100);

    StageDiamond* stage = AddStageCounter();
    Frames(1);
    CurrencyDiamond::DoDiamondFly(20, {0.0f, 0.0f, 0.0f}, true);
    EXPECT_EQ(IconsUnder(stage), 4);
    EXPECT_EQ(IconsUnder(main), 0);
    // The balance of 100 already contains the 20, so the shown amount is held back to 100 - 20 =
    // 80 during the flight and returns to 100 once the icons have landed.
    EXPECT_EQ(root->GetShowDiamond(), 80);
    Seconds(1.5);
    EXPECT_EQ(IconsUnder(stage), 0);
    EXPECT_EQ(root->GetShowDiamond(), 100);
}

} // namespace
