/*
 * Exercises the two battle banners through their static ShowIfPresent calls and checks visibility,
 * texts, colour and animator parameters. Each test builds its banner by hand on an inactive
 * object, fills in the text fields and only then activates it, so that start-up meets complete
 * fields. Expected texts come from MgrLang and the expected colour from MgrEquip, so the
 * assertions follow the loaded tables instead of repeating their contents.
 */
#include "account/MgrLang.h"
#include "battle/ui/GuideEquip.h"
#include "battle/ui/GuideSkill.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/config/ResLoader.h"
#include "progression/MgrEquip.h"
#include "skill/skill/Skill.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

// The skill and equipment banners with the demo's animations and tables.
class GuideBannerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }

    static Engine::Text* AddText(Engine::GameObject* parent, const char* name)
    {
        Engine::GameObject* obj = Engine::GameObject::Create(name);
        obj->transform()->SetParent(parent->transform(), false);
        return obj->AddComponent<Engine::Text>();
    }
    static Engine::Animator* AddAnimator(Engine::GameObject* obj, const char* controller)
    {
        auto* anim = obj->AddComponent<Engine::Animator>();
        anim->SetController(Engine::Resources::Load<Engine::AnimatorController>(controller));
        return anim;
    }
    static std::string Text(const Engine::Ref<Engine::Graphic>& g)
    {
        // The cast result is dereferenced directly, so g has to refer to an Engine::Text and not
        // to another kind of graphic.
        return dynamic_cast<const Engine::Text*>(g.get())->text;
    }
};

TEST_F(GuideBannerTest, TheSkillBannerAppearsWithTheSkillsNameAndDescription)
{
    EXPECT_EQ(GuideSkill::getInstance(), nullptr);
    GuideSkill::ShowIfPresent(ResLoader::LoadSkill("Skills/DemoCritical"));  // no banner: nothing happens

    Engine::GameObject* obj = Engine::GameObject::Create("GuideSkill");
    obj->SetActive(false);
    auto* group = obj->AddComponent<Engine::CanvasGroup>();
    Engine::Animator* anim = AddAnimator(obj, "Battle/UI/GuideSkill");
    auto* banner = obj->AddComponent<GuideSkill>();
    banner->textName = AddText(obj, "Name");
    banner->textDesc = AddText(obj, "Desc");
    obj->SetActive(true);
    // Activation alone leaves the group invisible, so the alpha of 1 further down can only come
    // from the ShowIfPresent call.
    EXPECT_EQ(group->alpha, 0.0f);

    GuideSkill::ShowIfPresent(ResLoader::LoadSkill("Skills/DemoCritical"));
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(Text(banner->textName), MgrLang::GetDesc("skill_critical_name"));
    EXPECT_EQ(Text(banner->textDesc), MgrLang::GetDesc("skill_critical_desc"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(GuideSkill::ShowState));
    EXPECT_EQ(anim->GetFloat("ShowSpeed"), 1.0f);

    // The two keys are swapped against the first showing and the speed differs from 1, so the
    // checks pass only if this call rewrites the text and the parameter.
    banner->DoGuideSkill("skill_critical_desc", "skill_critical_name", 2.5f);
    EXPECT_EQ(Text(banner->textName), MgrLang::GetDesc("skill_critical_desc"));
    EXPECT_EQ(anim->GetFloat("ShowSpeed"), 2.5f);
}

TEST_F(GuideBannerTest, TheEquipmentBannerShowsInItsQualityColourAndHidesAtEachEnd)
{
    Engine::GameObject* obj = Engine::GameObject::Create("GuideEquip");
    // The component sits on the parent while the child is what gets switched off, so the parent
    // stays active between showings.
    Engine::GameObject* shown = Engine::GameObject::Create("Banner");
    shown->transform()->SetParent(obj->transform(), false);
    AddAnimator(shown, "Battle/UI/GuideEquip");
    Engine::Text* name = AddText(shown, "Name");
    obj->SetActive(false);
    obj->AddComponent<GuideEquip>()->txtName = name;
    obj->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());

    GuideEquip::ShowIfPresent(999, 2);  // no such row
    EXPECT_FALSE(shown->activeSelf());

    const MgrEquip::EquipQualityTemplate* quality = MgrEquip::getInstance()->GetEquipQualityTemplate(3);
    ASSERT_NE(quality, nullptr);
    // The second round starts from the hidden state the first one left, which shows that the
    // banner can be used again.
    for (int round = 0; round < 2; ++round) {
        GuideEquip::ShowIfPresent(101, 3);
        ASSERT_TRUE(shown->activeSelf()) << round;
        EXPECT_EQ(name->text, MgrLang::GetDesc(MgrEquip::getInstance()->GetEquipTemplate(101)->name));
        EXPECT_EQ(name->color, quality->color);
        // Long enough for the showing to run out; the banner has to hide without a further call.
        Seconds(2.2);
        EXPECT_FALSE(shown->activeSelf()) << round;
    }
}

} // namespace
