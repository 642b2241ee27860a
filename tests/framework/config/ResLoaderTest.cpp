/*
 * Builds a small assets folder for each test and loads JSON tables and skills from it through
 * ResLoader. A table path first goes through the edition file, which can redirect it. A skill path
 * carries a source id behind '@': the loader splits it off, finds the template by the rest, and
 * gives the skill a full path that can be loaded again. Failed loads return an empty result and
 * log an error, so the tests look at both.
 */
#include "framework/config/ResLoader.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

using Game::ResLoader;
using TestSupport::WriteAsset;

namespace {

class ResLoaderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        // Redirects Config/Shop for the edition InternationalSdk, the one the tests run with, so
        // the plain Shop table must not be what a load returns.
        WriteAsset(root, "Config/Edition.json",
            R"({"infos":[{"editionName":"InternationalSdk","cfgs":[{"path":"Config/Shop","editionPath":"Edition/Shop"}]}]})");
        WriteAsset(root, "Config/Shop.json", R"({"rows":"plain"})");
        WriteAsset(root, "Edition/Shop.json", R"({"rows":"edition"})");
        WriteAsset(root, "Skills/Any.asset", R"({"type":"Skill.SkillTemplate","groupId":17,"playerTmplId":0})");
        WriteAsset(root, "Skills/Bound.asset", R"({"type":"Skill.SkillTemplate","playerTmplId":2})");
        // Exists and parses but has another type, so loading it as a skill must fail in the same
        // way as a missing file.
        WriteAsset(root, "Skills/NotSkill.asset", R"({"type":"GameScriptable"})");
        UseAssets(root);
    }
    std::filesystem::path root;
};

TEST_F(ResLoaderTest, TablesLoadThroughTheEditionAndAnewEachTime)
{
    EXPECT_EQ(ResLoader::LoadJsonTemplate("Config/Shop"), R"({"rows":"edition"})");
    WriteAsset(root, "Edition/Shop.json", "{}");
    EXPECT_EQ(ResLoader::LoadJsonTemplate("Config/Shop"), "{}");
    WriteAsset(root, "Config/Other.json", " [1] \n");
    // The text comes back untouched, surrounding blanks and line break included; nothing is parsed
    // or trimmed at this level.
    EXPECT_EQ(ResLoader::LoadJsonTemplate("Config/Other"), " [1] \n");

    EXPECT_EQ(ResLoader::LoadJsonTemplate("Config/Missing"), "");
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "config Config/Missing not exist"));
    // LoadJsonTemplate turns a missing table into an empty string, while this form gives an empty
    // optional that a caller can test for.
    EXPECT_FALSE(ResLoader::TryLoadJsonTemplate("Config/Missing").has_value());
}

TEST_F(ResLoaderTest, SkillPathsAndBinding)
{
    struct Case {
        std::string path;
        std::optional<int> source; // the two-argument form when set
        std::string skillPath;
        int playerSourceId;
        int playerTmplId;
    };
    // The Bound template names hero 2. A positive source id replaces it, so @3 gives 3, while 0
    // and -1 leave the 2 in place. The Any template names hero 0 and keeps it, even with @4.
    const Case cases[] = {
        {"Skills/Bound@3", std::nullopt, "Skills/Bound@3", 3, 3},
        {"Skills/Bound", 3, "Skills/Bound@3", 3, 3},
        {"Skills/Bound@3", 5, "Skills/Bound@5", 5, 5}, // the suffix is ignored
        {"Skills/Bound", std::nullopt, "Skills/Bound@0", 0, 2}, // the template's own hero
        {"Skills/Any@4", std::nullopt, "Skills/Any@4", 4, 0}, // made for any hero: stays unbound
        {"Skills/Bound@-1", std::nullopt, "Skills/Bound@-1", -1, 2},
    };
    for (const Case& c : cases) {
        const auto skill = c.source ? ResLoader::LoadSkill(c.path, *c.source) : ResLoader::LoadSkill(c.path);
        ASSERT_NE(skill, nullptr) << c.path;
        EXPECT_EQ(skill->skillPath, c.skillPath) << c.path;
        EXPECT_EQ(skill->playerSourceId, c.playerSourceId) << c.path;
        EXPECT_EQ(skill->playerTmplId, c.playerTmplId) << c.path;
        // Read back from a save, the path gives an equal skill.
        const auto again = ResLoader::LoadSkill(skill->skillPath);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->skillPath, skill->skillPath);
        EXPECT_EQ(again->playerTmplId, skill->playerTmplId);
    }

    const auto a = ResLoader::LoadSkill("Skills/Any@3");
    const auto b = ResLoader::LoadSkill("Skills/Any@3");
    // Each load makes a new skill with its own instance id, but both point at one template object,
    // so a change to the template through one would show in the other.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(&a->tmpl(), &b->tmpl());
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
}

TEST_F(ResLoaderTest, MissingRefusedAndMalformedSkillsGiveNothing)
{
    // Lies one level above the assets folder, so ../Outside leads to a real, valid skill and the
    // refusal below cannot come from a missing file.
    WriteAsset(root.parent_path(), "Outside.asset", R"({"type":"Skill.SkillTemplate"})");
    struct Case {
        const char* path;
        const char* error;
    };
    // A wrong type gives the same message as a missing file. 99999999999 is beyond the int range
    // and is refused, not wrapped or cut to a smaller id. Skills/Late is asked for here before its
    // file is written, which prepares the check at the end.
    const Case cases[] = {
        {"Skills/Late@1", "skill Skills/Late config not exist"},
        {"Skills/NotSkill", "skill Skills/NotSkill config not exist"},
        {"../Outside@1", "skill ../Outside config not exist"}, // leaves the assets folder
        {"Skills/../../Outside", "skill Skills/../../Outside config not exist"},
        {"Skills/Any@abc", "skill path Skills/Any@abc has no valid source id"},
        {"Skills/Any@", "skill path Skills/Any@ has no valid source id"},
        {"Skills/Any@99999999999", "skill path Skills/Any@99999999999 has no valid source id"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResLoader::LoadSkill(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.path;
    }
    // Naming the outside file directly, without stepping up through "..", is refused as well.
    EXPECT_EQ(ResLoader::LoadSkill((root.parent_path() / "Outside").string(), 1), nullptr);

    // A miss is not cached: the asset is found once it exists.
    WriteAsset(root, "Skills/Late.asset", R"({"type":"Skill.SkillTemplate","playerTmplId":7})");
    const auto late = ResLoader::LoadSkill("Skills/Late@1");
    ASSERT_NE(late, nullptr);
    // The source id 1 from the path takes the place of the template's 7.
    EXPECT_EQ(late->playerTmplId, 1);
}

} // namespace
