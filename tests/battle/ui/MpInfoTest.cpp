/*
 * Tests the row of MP widgets on a squad of three heroes: which widgets exist and where, how the
 * panel slides, and how one widget changes as its hero's MP fills and empties. The fixture builds
 * the panel from JSON and then the squad, and one frame later the widgets are there. From then on
 * the tests change the squad's active list or a hero's MP directly and let the panel pick that up
 * on the next frame.
 */
#include "battle/ui/MpInfo.h"
#include "battle/ui/PlayerMp.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/squad/PlayerController.h"
#include "support/SquadScene.h"

#include <algorithm>

using namespace Engine;

namespace {

class MpInfoTest : public TestSupport::SquadScene {
protected:
    void SetUp() override
    {
        SquadScene::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Json rt = {{"type", "Engine.RectTransform"}, {"sizeDelta", {80, 80}}};
        // The ref entries name child objects of this same description, so renaming a child means
        // changing its ref too.
        GameObject* obj = FromJson(Json{{"name", "MpInfo"},
            {"transform", {{"type", "Engine.RectTransform"}, {"sizeDelta", {1080, 200}}}},
            {"components", {{{"type", "MpInfo"}, {"isSpreadOnAwake", true}, {"playerMpPrefab", "Battle/UI/PlayerMp"},
                                {"pView", {{"ref", "Panel"}}}, {"btOpen", {{"ref", "BtnOpen"}}},
                                {"btClose", {{"ref", "BtnClose"}}}}}},
            {"children", {{{"name", "Panel"}, {"transform", {{"type", "Engine.RectTransform"}, {"sizeDelta", {0, 160}}}}},
                             {{"name", "BtnOpen"}, {"transform", rt}, {"components", {{{"type", "Engine.CanvasGroup"}}}}},
                             {{"name", "BtnClose"}, {"transform", rt},
                                 {"components", {{{"type", "Engine.CanvasGroup"}}}}}}}},
            canvas->transform());
        info = obj->GetComponent<MpInfo>();
        // The panel exists before the heroes do; the frame that follows is what creates their
        // widgets.
        Build(3);
        Frames(1);
    }

    // Widget centres (x of the left offset plus half the width) by hero id.
    float CentreOf(int heroId) const
    {
        // Hero ids start at 1 and the slots at 0, so heroId must lie between 1 and the number of
        // slots.
        const GameObject* w = info->playerMps()[static_cast<size_t>(heroId - 1)].get();
        const auto* rect = w != nullptr ? dynamic_cast<const RectTransform*>(w->transform()) : nullptr;
        // The -1 stands for a missing widget and cannot be mistaken for a real centre, since those
        // are 100 or more here.
        return rect != nullptr ? (rect->offsetMin().x + rect->offsetMax().x) / 2.0f : -1.0f;
    }

    MpInfo* info = nullptr;
};

TEST_F(MpInfoTest, OneWidgetPerActiveHeroClosingUpWhenOneFalls)
{
    // Each widget takes 200 units, so the centres lie at 100, 300 and 500 and three widgets fill
    // 600.
    EXPECT_EQ(CentreOf(1), 100.0f);
    EXPECT_EQ(CentreOf(2), 300.0f);
    EXPECT_EQ(CentreOf(3), 500.0f);
    EXPECT_EQ(info->xTotalLen(), 600.0f);
    // Kept to prove that hero 3's widget is moved and not rebuilt when the row closes up.
    const GameObject* third = info->playerMps()[2].get();

    // Hero 2 leaves the active list (it fell): its widget goes, hero 3 closes up.
    auto& active = squad->activePlayers;
    // Copied before the erase so that the same hero object can be put back later.
    const Ref<GameObject> fallen = active[1];
    active.erase(active.begin() + 1);
    Frames(1);
    // Slots belong to hero ids, not to places in the active list: slot 1 empties while hero 3
    // keeps slot 2 and only its position drops from 500 to 300.
    EXPECT_EQ(info->playerMps()[1].get(), nullptr);
    EXPECT_EQ(info->playerMps()[2].get(), third);
    EXPECT_EQ(CentreOf(3), 300.0f);

    // Back again (revived): a new widget for it.
    active.push_back(fallen);
    Frames(1);
    ASSERT_NE(info->playerMps()[1].get(), nullptr);
    // The hero was appended behind hero 3, yet its widget is found in slot 1 again.
    EXPECT_EQ(info->playerMps()[1]->GetComponent<PlayerMp>()->playerId(), 2);
}

TEST_F(MpInfoTest, ThePanelSlidesShutAndOpenAndASecondCallChangesNothing)
{
    auto* panel = info->pView.get();
    Seconds(3.0);
    EXPECT_FALSE(info->isMoving());
    EXPECT_EQ(panel->offsetMin().x, 0.0f);

    info->DoClose();
    // The buttons switch at once, before the panel has moved.
    EXPECT_EQ(info->btOpen->alpha, 1.0f);
    EXPECT_FALSE(info->btClose->blocksRaycasts);
    Frames(1);
    // After one frame the panel is between open (0) and shut (-600). The second DoClose arrives in
    // mid-slide and must neither restart the slide nor shift its end.
    const float first = panel->offsetMin().x;
    info->DoClose();
    EXPECT_LT(first, 0.0f);
    EXPECT_GT(first, -600.0f);
    Seconds(8.0);
    EXPECT_FALSE(info->isMoving());
    EXPECT_EQ(panel->offsetMin().x, -600.0f);
    EXPECT_EQ(panel->offsetMax(), panel->offsetMin());

    info->DoOpen();
    info->DoOpen();
    Seconds(8.0);
    EXPECT_EQ(panel->offsetMin().x, 0.0f);
    EXPECT_TRUE(info->isSpread());
}

TEST_F(MpInfoTest, AHeroWidgetLightsUpAtFullMpAndGreysAfterTheUse)
{
    // A reference to the live hero data, so a write to mp is what the widget reads on its next
    // frame.
    Game::PlayerInfo& hero = *Hero(0).logic.info;
    const auto* widget = info->playerMps()[0]->GetComponent<PlayerMp>();
    const auto* head = widget->icon.get();
    // Below full at the start: the closing animation runs once, then it stays grey.
    Seconds(1.0);
    EXPECT_FALSE(widget->hasHighLight());
    EXPECT_EQ(Resources::PathOf(head->sprite.get()), "UIHead/huitouxiang01");

    hero.mp = 1000;
    Frames(1);
    EXPECT_TRUE(widget->hasHighLight());
    EXPECT_EQ(Resources::PathOf(head->sprite.get()), "UIHead/touxiang01");
    EXPECT_EQ(widget->slider->value, 1000.0f);

    hero.mp = 0;
    Frames(1);
    // Emptying the MP first starts the closing animation; the grey head is expected only after
    // that has run out.
    EXPECT_TRUE(widget->isHighLightClose());
    Seconds(1.0);
    EXPECT_FALSE(widget->hasHighLight());
    EXPECT_EQ(Resources::PathOf(head->sprite.get()), "UIHead/huitouxiang01");
}

} // namespace
