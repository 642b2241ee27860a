/*
 * Drives the diamond top-up popup through its retry and close callbacks, then checks when the hurt
 * flash may restart. The popup tests load assets, build a canvas by hand and call Show with
 * lambdas that append to a shared list, so comparing the list proves which callbacks ran and in
 * what order. A canvas has to exist before Show, because a popup with nowhere to go ends at once
 * through its close callback.
 */
#include "account/MgrEdition.h"
#include "account/MgrRoot.h"
#include "battle/result/StagePlayerHurt.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

#include <vector>

using namespace Game;

namespace {

class StageShopDiamondTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
    }

    // Leaves the account at 10 diamonds, below the 30 that several tests ask for, so the popup has
    // a reason to stay open.
    void UseDemo()
    {
        UseAssets(TestSupport::DemoAssetsPath());
        MgrRoot::getInstance()->dataRoot->diamond = 10;
    }

    StageShopDiamond* FindPopup() const { return Engine::FindObjectOfType<StageShopDiamond>(); }

    // Names of the callbacks in the order they ran; a callback that never ran leaves no entry.
    std::vector<std::string> calls;
};

TEST_F(StageShopDiamondTest, InBattleThePopupClosesItselfOnceTheAccountHoldsTheNeed)
{
    UseDemo();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<MainCanvas>();
    StageShopDiamond::Show(30, [this] { calls.push_back("retry"); }, [this] { calls.push_back("close"); });
    StageShopDiamond* popup = FindPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), canvas->transform());
    Frames(2);
    EXPECT_TRUE(calls.empty());

    // Diamonds found in the run do not count; the account's do.
    MgrRoot::getInstance()->dataRoot->diamond = 35;
    // 35 covers the need of 30. Nobody presses a button here: the popup notices the balance during
    // its own frames, retries first and closes second.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"retry", "close"}));
    EXPECT_EQ(FindPopup(), nullptr);
}

TEST_F(StageShopDiamondTest, InTheMainSceneItIsAPopupOfTheViewStackAndItsCloseButtonEndsIt)
{
    UseDemo();
    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<MainCanvas>();
    root->AddComponent<ViewStack>();
    Frames(1);
    StageShopDiamond::Show(0, [this] { calls.push_back("retry"); }, [this] { calls.push_back("close"); });
    ASSERT_EQ(ViewStack::getInstance()->popupViewList().size(), 1u);
    // No frame runs between Show and DoClose, so what is seen is the button's path alone: close
    // without retry.
    FindPopup()->DoClose();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(ViewStack::getInstance()->popupViewList().empty());
}

TEST_F(StageShopDiamondTest, WithoutThePermissionTheCallerResumesAtOnce)
{
    const std::filesystem::path root = saveDir() / "assets";
    // The edition table prohibits the ShopDiamond key, which must turn Show into a direct call of
    // the close callback. No frame runs before the check, so a delayed callback would fail.
    TestSupport::WriteAsset(root, "Config/Edition.json",
        R"({"infos":[{"editionName":"InternationalSdk","permits":[{"key":"ShopDiamond","prohibit":true}]}]})");
    UseAssets(root);
    Engine::GameObject::Create("Canvas")->AddComponent<MainCanvas>();
    StageShopDiamond::Show(30, [this] { calls.push_back("retry"); }, [this] { calls.push_back("close"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_EQ(FindPopup(), nullptr);
}

TEST_F(StageShopDiamondTest, OneTopUpAtATimeAndOneThatCannotShowResumesItsCallerAtOnce)
{
    UseDemo();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<MainCanvas>();
    StageShopDiamond::Show(30, nullptr, [this] { calls.push_back("first close"); });
    // Refused while the first popup is open. Its close callback runs inside this call, which is
    // why "second close" comes before "first close" in the list.
    StageShopDiamond::Show(30, nullptr, [this] { calls.push_back("second close"); });
    EXPECT_EQ(Engine::FindObjectsOfType<StageShopDiamond>().size(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"second close"}));
    FindPopup()->DoClose();
    Engine::Destroy(canvas);
    // Lets the destruction of the canvas take effect, so that the third Show finds none.
    Frames(1);
    // Nowhere to show it.
    StageShopDiamond::Show(30, nullptr, [this] { calls.push_back("third close"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second close", "first close", "third close"}));
    EXPECT_EQ(FindPopup(), nullptr);
}

TEST_F(StageShopDiamondTest, TheHurtFlashRestartsOnlyOnceFadedWhenItWaitsForItsEnd)
{
    UseDemo();
    StagePlayerHurt::OnPlayerHurt();  // no overlay: nothing
    Engine::GameObject* obj = Engine::GameObject::Create("Hurt");
    // Kept inactive until the animator, group and state name are assigned, so that the component
    // is activated with its fields filled.
    obj->SetActive(false);
    auto* group = obj->AddComponent<Engine::CanvasGroup>();
    auto* animator = obj->AddComponent<Engine::Animator>();
    animator->SetController(Engine::Resources::Load<Engine::AnimatorController>("Stage/StagePlayerHurt"));
    auto* hurt = obj->AddComponent<StagePlayerHurt>();
    hurt->animator = animator;
    hurt->showCtrl = group;
    hurt->hurtAnimaName = "StagePlayerHurt";
    obj->SetActive(true);
    const auto playing = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("StagePlayerHurt"); };
    // normalizedTime is the played share of the state, so a value under 0.01 means it has just
    // begun.
    const auto restart = [&] { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.01f; };

    group->alpha = 0.0f;
    StagePlayerHurt::OnPlayerHurt();
    EXPECT_TRUE(playing());
    // Moves the animation past the 0.01 mark; otherwise a flash left running would look the same
    // as a restarted one.
    Frames(6);
    group->alpha = 0.6f;
    StagePlayerHurt::OnPlayerHurt();
    EXPECT_FALSE(restart());  // still visible: not restarted

    // The alpha is still 0.6, so the flag alone makes the difference: without the exit time a new
    // hurt restarts the flash even while it shows.
    hurt->hasExitTime = false;
    StagePlayerHurt::OnPlayerHurt();
    EXPECT_TRUE(restart());
}

} // namespace
