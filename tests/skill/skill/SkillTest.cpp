/*
 * Checks how a Skill derives its group and instance ids and passes on its template's fields, then
 * loads one demo skill from the test assets.
 */
#include "framework/config/ResLoader.h"
#include "skill/skill/Skill.h"
#include "support/EngineTest.h"

namespace {

class SkillTest : public TestSupport::EngineTest {};

TEST_F(SkillTest, GroupsByTemplateAndSourceAndNumbersInstancesOnce)
{
    Skill::SkillTemplate tmpl;
    tmpl.groupId = 17;
    tmpl.groupLevel = 2;
    tmpl.skillName = "skill_name";
    tmpl.skillDescription = "skill_desc";
    Skill::Skill fromNobody(tmpl);
    Skill::Skill fromHero3(tmpl);
    fromHero3.playerSourceId = 3;
    EXPECT_EQ(fromNobody.groupId(), 17);
    // The source id is added from bit 20 up, so one template from different sources falls into
    // different groups: 17 + 3 x 1048576 = 3145745.
    EXPECT_EQ(fromHero3.groupId(), 17 + (3 << 20));
    EXPECT_EQ(fromHero3.groupLevel(), 2);
    EXPECT_EQ(fromHero3.skillName(), "skill_name");
    EXPECT_EQ(fromHero3.skillDescription(), "skill_desc");
    EXPECT_TRUE(fromHero3.deadClear());

    const int first = fromHero3.GetInstanceID();
    // Numbers are handed out at the first request and not at construction: the skill built second
    // asked first and has the lower one.
    EXPECT_EQ(fromNobody.GetInstanceID(), first + 1);
    EXPECT_EQ(fromHero3.GetInstanceID(), first);
}

TEST_F(SkillTest, DemoSkillAssetLoads)
{
    UseAssets(TestSupport::DemoAssetsPath());
    const auto skill = Game::ResLoader::LoadSkill("Skills/DemoQuickShot@0");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->skillName(), "skill_demo_name");
    EXPECT_EQ(skill->skillDescription(), "skill_demo_desc");
}

} // namespace
