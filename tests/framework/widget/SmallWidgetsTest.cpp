/*
 * Checks three small components, each on an object of its own: one that turns a bar to the camera,
 * one that plays an animation when its panel is enabled, and one that reports clicks on an area.
 * State is read through transforms, the animator and a counter.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "framework/widget/DragClose.h"
#include "framework/widget/UIActiveAnima.h"
#include "framework/widget/UILookAtCamera.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class SmallWidgetsTest : public TestSupport::EngineTest {};

TEST_F(SmallWidgetsTest, HealthBarTurnsOnlyAboutItsHorizontalAxisToTheCamera)
{
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform()->SetPosition({30, 10, -10});
    GameObject* bar = GameObject::Create("HpBar");
    bar->transform()->SetPosition({0, 0, 0});
    auto* look = bar->AddComponent<UILookAtCamera>();
    Frames(1);
    // Facing (0, 10, -10): 45 degrees up, no turn to the camera's side.
    const Vector3 f = bar->transform()->forward();
    EXPECT_NEAR(f.x, 0.0f, 1e-5f);
    EXPECT_NEAR(f.y, 0.7071f, 1e-3f);
    EXPECT_NEAR(f.z, -0.7071f, 1e-3f);
    // Turns the bar round, so the z part of its forward direction changes sign.
    look->isBackToCamera = true;
    Frames(1);
    EXPECT_NEAR(bar->transform()->forward().z, 0.7071f, 1e-3f);
}

TEST_F(SmallWidgetsTest, OpeningAnimationShowsItsFirstPoseOnEveryEnable)
{
    GameObject* panel = Instantiate(Resources::LoadTemplate("Fx/Dancer"));
    // The panel is switched off while the component is added, so the animation name is already set
    // when the first enable plays it.
    panel->SetActive(false);
    auto* opening = panel->AddComponent<UIActiveAnima>();
    opening->animaName = "hurt";
    panel->SetActive(true);
    auto* anim = panel->GetComponent<Animator>();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "hurt");
    Seconds(0.5); // over, and on to idle
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "idle");
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "hurt");
    // No frame runs after the enable, so the enable itself must have put the animator at the start
    // of the clip.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(SmallWidgetsTest, AreaClickCountsOnlyOutsideADrag)
{
    GameObject* area = GameObject::Create("CloseArea");
    auto* close = area->AddComponent<Game::DragClose>();
    int closed = 0;
    close->onOnlyClicked.AddListener([&] { ++closed; });
    PointerEventData e;
    // A click that arrives between the begin and the end of a drag is ignored; after the end, a
    // tap counts again.
    PointerEvents::BeginDrag(area, e);
    PointerEvents::Click(area, e);
    EXPECT_EQ(closed, 0);
    PointerEvents::EndDrag(area, e);
    PointerEvents::Tap(area);
    EXPECT_EQ(closed, 1);
}

} // namespace
