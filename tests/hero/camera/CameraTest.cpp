/*
 * Checks the camera's shake, its following of the heroes and the scenery that turns see-through in
 * front of them. The shake tests measure the roll against the resting rotation after a few frames
 * of fixed length. The others add a CameraController to an object of their own, build a squad and
 * let frames or seconds pass. Occluder relies on state that its test prepares first: a built squad
 * and the loaded grey material.
 */
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/camera/CameraController.h"
#include "hero/camera/CameraShake.h"
#include "hero/effect/CriticalShower.h"
#include "hero/squad/PlayerController.h"
#include "support/SquadScene.h"

#include <memory>

using namespace Engine;

namespace {

class CameraTest : public TestSupport::SquadScene {
protected:
    // Degrees of roll of the main camera away from where it rested.
    float Roll(const Quaternion& rest) const
    {
        // The inverse of the resting rotation leaves the shake's part alone. Angles come back from
        // 0 to 360, so a roll of -2.5 arrives as 357.5 and is folded back below.
        const float z = Math::EulerAngles(Math::Inverse(rest) * camera->transform()->rotation()).z;
        return z > 180.0f ? z - 360.0f : z;
    }

    // A box with a renderer on the see-through layer, halfway along the camera's view of the hero.
    Renderer* Occluder(const char* name, float along)
    {
        // An along of 0 is the camera and 1 is the hero, so 0.6 lies nearer to the hero than 0.3.
        const Vector3 from = camera->transform()->position();
        const Vector3 to = squad->activePlayers[0]->transform()->position();
        GameObject* obj = GameObject::Create(name);
        obj->SetLayer(9);
        obj->transform()->SetPosition(from + (to - from) * along);
        obj->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto* renderer = obj->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(grey);
        return renderer;
    }

    Material* grey = nullptr;
};

TEST_F(CameraTest, AShakeRollsThroughItsKeyframesAndComesBackToRest)
{
    const Quaternion rest = camera->transform()->rotation();
    CameraShake::PlayOnMainCamera({{5.0f, 0.05f}, {-5.0f, 0.1f}, {0.0f, 0.05f}});
    Runtime::RunFrames(3, 0.025);
    EXPECT_NEAR(Roll(rest), 2.5f, 1e-3f); // 5 + (-10) x 0.025 / 0.1
    // Eight frames of 0.025 s make 0.2 s, the sum of the three keyframe times, so the shake has
    // just ended.
    Runtime::RunFrames(5, 0.025);
    EXPECT_FALSE(camera->GetComponent<CameraShake>()->isShaking());
    EXPECT_NEAR(Roll(rest), 0.0f, 1e-4f);
}

TEST_F(CameraTest, ACriticalNumberShowsTheDamageShakesTheMainCameraAndVibratesWhenAsked)
{
    GameObject* obj = GameObject::Create("Critical");
    auto* shower = obj->AddComponent<Game::CriticalShower>();
    auto* text = obj->AddComponent<Text>();
    shower->desc = text;
    // The counter belongs to the whole application, so the test compares with its value at the
    // start and not with zero.
    const int vibrations = Application::vibrationCount();
    shower->handheld = false;
    shower->Show(1234);
    EXPECT_EQ(text->text, "1234");
    EXPECT_EQ(camera->GetComponent<CameraShake>(), nullptr);  // no shakes set
    EXPECT_EQ(Application::vibrationCount(), vibrations);

    shower->handheld = true;
    shower->shakes = {{4.0f, 0.1f}, {0.0f, 0.1f}};
    shower->Show(99);
    EXPECT_EQ(text->text, "99");
    // The component was absent before; the first real shake puts it on the camera.
    ASSERT_NE(camera->GetComponent<CameraShake>(), nullptr);
    EXPECT_TRUE(camera->GetComponent<CameraShake>()->isShaking());
    EXPECT_EQ(Application::vibrationCount(), vibrations + 1);
}

TEST_F(CameraTest, AnUnskippableShakeIgnoresANewOneAndOthersAreReplaced)
{
    const Quaternion rest = camera->transform()->rotation();
    CameraShake::PlayOnMainCamera({{10.0f, 0.1f}});
    auto* shake = camera->GetComponent<CameraShake>();
    Runtime::RunFrames(1, 0.025);
    shake->PlayEffect({{-10.0f, 0.1f}});
    Runtime::RunFrames(1, 0.025);
    // The new shake starts from rest: a quarter of the way to -10 is -2.5. Going on from the old
    // roll of 2.5 would give -0.625.
    EXPECT_NEAR(Roll(rest), -2.5f, 1e-3f);

    shake->hasExitTime = true;
    Runtime::RunFrames(1, 0.025);
    shake->PlayEffect({{10.0f, 0.1f}});
    Runtime::RunFrames(1, 0.025);
    // The running shake kept its course: three of its four frames toward -10 give -7.5, and the
    // refused one left no trace.
    EXPECT_NEAR(Roll(rest), -7.5f, 1e-3f);
}

TEST_F(CameraTest, TheRigFollowsTheLivingHeroes)
{
    Build(2);
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<CameraController>();
    Vector3 centre(0.0f);
    for (const auto& hero : squad->activePlayers) {
        // Dividing by 2 matches the two heroes built above, so the sum is their mean position.
        centre += hero->transform()->position() / 2.0f;
    }
    Frames(1);
    const float first = Math::Distance(rig->transform()->position(), centre);
    EXPECT_GT(first, 0.0f);
    // The rig starts at the origin, at a distance equal to the centre's magnitude. One frame must
    // bring it closer without jumping all the way.
    EXPECT_LT(first, Math::Magnitude(centre));
    Seconds(2.0);
    EXPECT_NEAR(Math::Distance(rig->transform()->position(), centre), 0.0f, 0.01f);
}

TEST_F(CameraTest, SceneryHidingAHeroTurnsSeeThroughAndBackOnePerCheck)
{
    grey = Resources::Load<Material>("MainScene/Grey");
    ASSERT_NE(grey, nullptr);
    // These two are owned by the test while the rig and a renderer hold plain pointers to them, so
    // they must live until the last frame has run.
    const std::unique_ptr<Material> glass = Material::Instance(*grey);
    const std::unique_ptr<Material> clearGlass = Material::Instance(*grey);
    Build(1);
    Renderer* near = Occluder("Near", 0.6f);
    Renderer* far = Occluder("Far", 0.3f);
    Renderer* aside = Occluder("Aside", 0.5f);
    // Eight units sideways takes this box, 1 unit wide, out of the line of sight.
    aside->transform()->SetPosition(aside->transform()->position() + Vector3(8.0f, 0.0f, 0.0f));
    // Set up before its creation step, which reads the replacements.
    GameObject* rigObj = GameObject::Create("CameraRig");
    rigObj->SetActive(false);
    auto* rig = rigObj->AddComponent<CameraController>();
    rig->alphaLayerMask = 1 << 9;
    // With no replacement given, the rig shows a version of the material with this alpha; the next
    // entry names its replacement, which is used as it is.
    rig->alpthMaterials.push_back({grey, nullptr, 0.25f});
    rig->alpthMaterials.push_back({glass.get(), clearGlass.get(), 0.0f});
    far->SetSharedMaterial(glass.get());
    rigObj->SetActive(true);

    // The first check comes with the first frame, not one interval later.
    Frames(1);
    EXPECT_TRUE(rig->IsSeeThrough(near));
    EXPECT_TRUE(rig->IsSeeThrough(far));
    EXPECT_FALSE(rig->IsSeeThrough(aside));
    EXPECT_NE(near->sharedMaterial(), grey);
    EXPECT_EQ(near->sharedMaterial()->color().a, 0.25f);
    EXPECT_EQ(far->sharedMaterial(), clearGlass.get());

    // Under the lock the check stands still with the scaled time.
    squad->DoGameLock();
    // Both boxes leave the view during the lock, yet both must stay see-through until the checks
    // run again.
    near->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    far->transform()->SetPosition({-30.0f, 0.0f, 0.0f});
    Seconds(1.0);
    EXPECT_EQ(rig->alphaMeshCount(), 2u);
    squad->DoGameUnlock();

    Seconds(0.3);
    // One box is restored per check, so the count falls from 2 to 1 and then to 0. Restoring both
    // at once would fail here.
    EXPECT_EQ(rig->alphaMeshCount(), 1u);
    Seconds(0.3);
    EXPECT_EQ(rig->alphaMeshCount(), 0u);
    EXPECT_EQ(near->sharedMaterial(), grey);
    EXPECT_EQ(far->sharedMaterial(), glass.get());
}

} // namespace
