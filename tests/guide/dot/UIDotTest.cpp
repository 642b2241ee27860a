/*
 * Checks the widgets that show red dots: UIDot for one type, UIDotPlus for several, and
 * UIDotEffect, which borrows an effect instance from a pool. The dots poll MgrRedDot, show through
 * the alpha of a canvas group, and acknowledge their type when their target view is on screen.
 * UIDotEffect gets its parameter from a UIDotParam and hands its instance back when the dot ends
 * or the widget goes away. Widgets are filled while inactive, and switching them on starts the
 * first poll.
 */
#include "guide/dot/UIDot.h"
#include "guide/dot/UIDotEffect.h"
#include "guide/dot/UIDotParam.h"
#include "guide/dot/UIDotPlus.h"

#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/ui/ViewStack.h"
#include "support/ContentTest.h"

#include <fstream>

using namespace Game;
using Dot = MgrRedDot;

namespace {

class UIDotTest : public TestSupport::ContentTest {
protected:
    UIDotTest() : ContentTest("account") {}

    // The base prepares the fixture before the scene is built. Only the main layer is needed here,
    // so the stack gets no popup layer.
    void SetUp() override
    {
        ContentTest::SetUp();
        Engine::GameObject* rootObj = Engine::GameObject::Create("ViewRoot");
        auto* root = rootObj->AddComponent<Engine::RectTransform>();
        root->SetSizeDelta({1080.0f, 1920.0f});
        mainRoot = Rect("MainRoot", root, {1080.0f, 1920.0f});
        auto* stack = rootObj->AddComponent<ViewStack>();
        stack->mainView = mainRoot;
        // Level 0: the low-level dot holds and has no acknowledgement.
        MgrRoot::getInstance()->dataRoot->level = 0;
    }

    static Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size)
    {
        auto* rect = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A dot made inactive so that its fields are in place for its creation step.
    template <class T>
    T* MakeDot(Dot::DotType type, Engine::RectTransform* target, float alpha = 0.0f)
    {
        Engine::RectTransform* rect = Rect("Dot", mainRoot, {40.0f, 40.0f});
        rect->gameObject()->SetActive(false);
        auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
        // The starting alpha is left to the caller because the dot treats values between 0 and 1
        // differently.
        group->alpha = alpha;
        T* dot = rect->gameObject()->AddComponent<T>();
        dot->dotType = type;
        dot->targetView = target;
        dot->showCtrl = group;
        return dot;
    }

    // This dot holds until it is acknowledged, so its absence means that some widget has seen it.
    // The acknowledgement belongs to the type and is shared by all its widgets.
    static bool PurchaseSeen() { return !Dot::IsDot(Dot::Tp_BattlePassPurchase); }

    Engine::RectTransform* mainRoot = nullptr;
};

TEST_F(UIDotTest, ADotAcknowledgesOnItsFirstPollWhenItsViewIsOnScreen)
{
    Engine::RectTransform* away = Rect("Away", mainRoot, {400.0f, 400.0f});
    // With a width of 400 the view spans x 1800..2200, far beyond the root's right edge at 540.
    away->SetAnchoredPosition({2000.0f, 0.0f});
    UIDot* far = MakeDot<UIDot>(Dot::Tp_BattlePassPurchase, away);
    far->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(far->IsDotVisible());
    EXPECT_FALSE(PurchaseSeen()) << "a view off screen is not looked at";

    Engine::RectTransform* page = Rect("Page", mainRoot, {400.0f, 400.0f});
    UIDot* near = MakeDot<UIDot>(Dot::Tp_BattlePassPurchase, page);
    // No frame runs between this line and the checks, so the poll happens on switching on. It
    // shows the dot and acknowledges it at once, and the dot still stays up until the next poll.
    near->gameObject()->SetActive(true);
    EXPECT_TRUE(near->IsDotVisible());
    EXPECT_TRUE(PurchaseSeen());
    // The next poll of each takes the dot down.
    Seconds(0.5);
    EXPECT_FALSE(near->IsDotVisible());
    EXPECT_FALSE(far->IsDotVisible());

    // A type without an acknowledgement keeps showing while its view is on screen.
    UIDot* level = MakeDot<UIDot>(Dot::Tp_GameLevelLow, page);
    level->gameObject()->SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(level->IsDotVisible());
}

// A value in between is left alone, so a fade in progress is not cut short. Once the alpha is
// exactly 0 the next poll lifts it to 1, and when level 3 ends the rule it goes back to 0.
TEST_F(UIDotTest, OnlyAnAlphaOfExactlyZeroOrOneIsChanged)
{
    UIDot* fading = MakeDot<UIDot>(Dot::Tp_GameLevelLow, nullptr, 0.5f);
    fading->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(fading->showCtrl->alpha, 0.5f);
    fading->showCtrl->alpha = 0.0f;
    Seconds(0.5);
    EXPECT_EQ(fading->showCtrl->alpha, 1.0f);
    MgrRoot::getInstance()->dataRoot->level = 3;
    Seconds(0.5);
    EXPECT_EQ(fading->showCtrl->alpha, 0.0f);
}

TEST_F(UIDotTest, APlusDotShowsForAnyHoldingEntryAndAcknowledgesOnlyThose)
{
    Engine::RectTransform* page = Rect("Page", mainRoot, {400.0f, 400.0f});
    // Enhancement is closed: neither the fuse nor the equipment shop dot holds.
    UIDotPlus* dot = MakeDot<UIDotPlus>(Dot::Tp_Fuse, page);
    dot->dotPlus = {{Dot::Tp_EquipShopDailyFree, page}, {Dot::Tp_BattlePassPurchase, page}};
    dot->gameObject()->SetActive(true);
    EXPECT_TRUE(dot->IsDotVisible());
    EXPECT_TRUE(PurchaseSeen());
    Frames(1);
    // The shop entry has the same view on screen and still stays unacknowledged, because its dot
    // did not hold at the poll.
    EXPECT_FALSE(ReadSave(Dot::DataSaveTag)["saveObj"]["isEquipShopDoted"].get<bool>());
    Seconds(0.5);
    EXPECT_FALSE(dot->IsDotVisible());
}

// Sets up an effect widget whose dot depends on a hero id: hero 4 can be unlocked with souls and
// raises it, while hero 1 is already owned and does not.
class UIDotEffectTest : public UIDotTest {
protected:
    void SetUp() override
    {
        UIDotTest::SetUp();
        // Hero 1 is owned; hero 4 is not and its 5 souls pay for its unlock.
        std::ifstream in(contentDir() / "Config/Hero.json");
        Engine::Json heroes = Engine::Json::parse(in);
        for (auto& hero : heroes["heros"]) {
            if (hero["id"] == 4) {
                hero["unlockSoul"] = 5;
            }
        }
        WriteTable("Config/Hero", heroes.dump());
        MgrPlayer::getInstance()->OpenPlayer(MgrPlayer::CreatePlayerData(1));
        MgrPlayer::getInstance()->AddHeroSoul(4, 5);
        prefab = Engine::GameObject::Create("DotEffect");
        prefab->AddComponent<Engine::RectTransform>();
        // The prefab itself stays off, so an instance has to be switched on by whoever takes it
        // from the pool.
        prefab->SetActive(false);
        Engine::RectTransform* row = Rect("Row", mainRoot, {200.0f, 100.0f});
        // The row is off until type, prefab and parent node are set. The row is its own effect
        // node, so the instance appears as its child.
        row->gameObject()->SetActive(false);
        effect = row->gameObject()->AddComponent<UIDotEffect>();
        effect->dotType = Dot::Tp_HeroCanSoulUnlock;
        effect->dotEffectPrefab = prefab;
        effect->dotEffectNode = row;
        row->gameObject()->SetActive(true);
        param.dotEffect = std::vector<Engine::Ref<UIDotEffect>>{effect};
    }

    // The pool files its records under the prefab's instance id. Before the first instance is
    // taken there may be no record, which counts as 0 in use.
    int Used() const
    {
        const auto& rules = Utility::GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(prefab->GetInstanceID());
        return it != rules.end() ? it->second->GetUsedAmount() : 0;
    }

    Engine::GameObject* prefab = nullptr;
    UIDotEffect* effect = nullptr;
    UIDotParam param;
};

TEST_F(UIDotEffectTest, ANewParameterIsCheckedOnTheNextFrameAndTheInstanceComesFromThePool)
{
    Frames(1);
    EXPECT_EQ(effect->showEffect(), nullptr);
    param.SetDotParam(4);
    Frames(1);
    Engine::GameObject* shown = effect->showEffect();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), effect->dotEffectNode.get());
    EXPECT_EQ(Used(), 1);

    // Hero 1 is owned, so the dot ends and the instance goes back. It is switched off and not
    // destroyed, which is why the old pointer can still be read below.
    param.SetDotParam(1);
    Frames(1);
    EXPECT_EQ(effect->showEffect(), nullptr);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(Used(), 0);

    param.SetDotParam(4);
    Frames(1);
    ASSERT_NE(effect->showEffect(), nullptr);
    EXPECT_TRUE(effect->showEffect()->activeInHierarchy());
    EXPECT_EQ(Used(), 1);
}

TEST_F(UIDotEffectTest, TheInstanceGoesBackWhenTheWidgetIsDisabledOrDestroyed)
{
    param.SetDotParam(4);
    Frames(1);
    Engine::GameObject* shown = effect->showEffect();
    ASSERT_NE(shown, nullptr);
    effect->gameObject()->SetActive(false);
    // No frame has run since the row was switched off: the return happens within SetActive.
    EXPECT_EQ(Used(), 0);
    // The instance has left the row, so destroying the row later would not take the pooled object
    // with it.
    EXPECT_EQ(shown->transform()->parent(), nullptr);
    effect->gameObject()->SetActive(true);
    // Switching the row on again keeps the parameter, and one frame is enough to check it and
    // borrow an instance.
    Frames(1);
    ASSERT_NE(effect->showEffect(), nullptr);
    EXPECT_EQ(Used(), 1);

    Engine::Destroy(effect->gameObject());
    // The return is checked a frame after Destroy, so that the removal has been carried out.
    Frames(1);
    EXPECT_EQ(Used(), 0);
    // A row without effects ignores its parameter.
    UIDotParam none;
    none.SetDotParam(4);
}

} // namespace
