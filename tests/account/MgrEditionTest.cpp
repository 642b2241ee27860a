/*
 * Selects editions from small tables written under the save folder and from the demo assets. The
 * first static lookup on MgrEdition loads Config/Edition and picks the entry whose name matches;
 * later lookups answer from that choice. A table therefore has to be in place before the first
 * lookup, and a test that wants another one destroys the instance first. A broken table shows as
 * an error line plus a quit request, while lookups go on returning the path as given and allowing
 * the feature.
 */
#include "account/MgrData.h"
#include "account/MgrEdition.h"
#include "framework/config/ResLoader.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

using Game::MgrEdition;
using TestSupport::WriteAsset;

namespace {

class MgrEditionTest : public TestSupport::EngineTest {
protected:
    void UseEditions(std::string_view table)
    {
        root = saveDir() / "assets";
        WriteAsset(root, "Config/Edition.json", table);
        UseAssets(root);
    }
    std::filesystem::path root;
};

// VarnothSdk stands first and maps the same path to Wrong/Shop, so getting Edition/Shop proves the
// choice goes by name, not by position.
TEST_F(MgrEditionTest, TheSdkEditionMapsPathsAndSwitchesFeaturesOff)
{
    UseEditions(R"({"infos":[
        {"editionName":"VarnothSdk","cfgs":[{"path":"Config/Shop","editionPath":"Wrong/Shop"}]},
        {"editionName":"InternationalSdk",
         "permits":[{"key":"ShopDiamond","prohibit":true},{"key":"DailySign","prohibit":false}],
         "cfgs":[{"path":"Config/Shop","editionPath":"Edition/Shop"},{"path":"Config/Edition","editionPath":"Nowhere"}]},
        {"editionName":"InternationalSdk","permits":[{"key":"ShopGift","prohibit":true}]}]})");
    // The name comes from the SDK facade, before anything is selected.
    EXPECT_EQ(MgrEdition::editionName(), "InternationalSdk");

    EXPECT_EQ(MgrEdition::GetConfigPath("Config/Shop"), "Edition/Shop");
    // Matching is case-sensitive, and a path the edition does not list comes back as it was given.
    EXPECT_EQ(MgrEdition::GetConfigPath("config/shop"), "config/shop");
    EXPECT_EQ(MgrEdition::GetConfigPath("Config/Hero"), "Config/Hero");

    using P = MgrEdition::EditionInfo::EditionPermission;
    // The answer is the inverse of prohibit: true gives false, false gives true, and a key the
    // edition does not list is allowed.
    EXPECT_FALSE(MgrEdition::GetPermission(P::Key_ShopDiamond));
    EXPECT_TRUE(MgrEdition::GetPermission(P::Key_DailySign));
    EXPECT_TRUE(MgrEdition::GetPermission(P::Key_BattlePass));
    // Only the first edition of the name counts.
    EXPECT_TRUE(MgrEdition::GetPermission(P::Key_ShopGift));
    EXPECT_EQ(MgrEdition::editionCfg().infos.size(), 3u);

    // The edition table itself is read as it stands, whatever an edition lists for it.
    EXPECT_FALSE(Engine::Application::quitRequested());
    EXPECT_NE(Engine::GameObject::Find("(GlobalSingleton) Game.MgrEdition"), nullptr);
}

// A repeat rejects the whole edition instead of keeping its first entry: A is mapped to B before
// the repeat, yet the lookup still returns A.
TEST_F(MgrEditionTest, ATableWithoutTheEditionOrWithRepeatsQuits)
{
    struct Case {
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {R"({"infos":[{"editionName":"VarnothSdk"}]})", "Edition InternationalSdk not exist in Config/Edition"},
        {R"({"infos":[{"editionName":"InternationalSdk","cfgs":[{"path":"A","editionPath":"B"},{"path":"A","editionPath":"C"}]}]})",
            "Edition InternationalSdk repeats config path A"},
        {R"({"infos":[{"editionName":"InternationalSdk","permits":[{"key":"K"},{"key":"K","prohibit":true}]}]})",
            "Edition InternationalSdk repeats permission K"},
        {R"({"infos":[)", "Config/Edition is not a valid edition table"},
    };
    for (const Case& c : cases) {
        // Clears the quit request and the loaded table of the previous case, which could otherwise
        // satisfy this case's checks.
        Engine::Application::Reset();
        MgrEdition::destroyInstance();
        UseEditions(c.table);
        log.Clear();
        // Without an edition nothing is replaced and every feature is allowed.
        EXPECT_EQ(MgrEdition::GetConfigPath("A"), "A") << c.table;
        EXPECT_TRUE(MgrEdition::GetPermission("K")) << c.table;
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.table;
        EXPECT_TRUE(Engine::Application::quitRequested()) << c.table;
        // Not read again.
        log.Clear();
        MgrEdition::GetPermission("K");
        EXPECT_TRUE(log.lines().empty());
    }
}

// A record with hardly any content: the test looks at whether its file exists, not at what it
// holds.
struct Stamp {
    int value = 0;
    QV_JSON(Stamp, value)
};

TEST_F(MgrEditionTest, SwitchingEditionsReselectsAndRewritesRootAndBattlePass)
{
    UseEditions(R"({"infos":[{"editionName":"InternationalSdk"},
        {"editionName":"VarnothSdk","permits":[{"key":"BattlePass","prohibit":true}]}]})");
    Game::MgrData& data = *Game::MgrData::getInstance();
    // The first two are the records a switch rewrites; data/other is the control that must stay
    // unwritten.
    for (const char* key : {"data/root", "data/battlepass", "data/other"}) {
        data.RegisterSaveData<Stamp>(key, [] { return Stamp{}; });
    }
    Frames(2);
    // Handed over to the save writer counts as written; the folder is cleared once it is idle.
    const auto written = [&](const char* key) { return Game::MgrData::IsDataExist(key); };
    // A write still under way could recreate a file after the folder is removed and pass for a
    // rewrite.
    Game::MgrData::WaitForWrites();
    std::filesystem::remove_all(saveDir() / "data");

    EXPECT_TRUE(MgrEdition::GetPermission("BattlePass"));
    MgrEdition::DoSwitchEdition("VarnothSdk");
    EXPECT_EQ(MgrEdition::editionName(), "VarnothSdk");
    EXPECT_FALSE(MgrEdition::GetPermission("BattlePass"));
    Frames(1);
    EXPECT_TRUE(written("data/root"));
    EXPECT_TRUE(written("data/battlepass"));
    EXPECT_FALSE(written("data/other"));

    // The same name again changes nothing.
    Game::MgrData::WaitForWrites();
    std::filesystem::remove_all(saveDir() / "data");
    MgrEdition::DoSwitchEdition("VarnothSdk");
    Frames(1);
    EXPECT_FALSE(written("data/root"));
}

TEST_F(MgrEditionTest, AMissingTableQuits)
{
    // The save folder holds no edition table. The loader asks for the edition's path before it
    // opens Config/Lang, so the error names Config/Edition although another table was requested.
    UseAssets(saveDir());
    EXPECT_EQ(Game::ResLoader::TryLoadJsonTemplate("Config/Lang"), std::nullopt);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Config/Edition not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(MgrEditionTest, DemoEditionsListEveryPermissionKey)
{
    UseAssets(TestSupport::DemoAssetsPath());
    const auto& infos = MgrEdition::editionCfg().infos;
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.front().editionName, "InternationalSdk");
    for (const auto& info : infos) {
        // An edition without a permits list counts as 0 and fails. A new permission key has to be
        // added to the demo editions together with this number.
        EXPECT_EQ(info.permits.value_or(std::vector<MgrEdition::EditionInfo::EditionPermission>{}).size(), 8u)
            << info.editionName;
    }
    EXPECT_TRUE(MgrEdition::GetPermission("ShopDiamond"));
    EXPECT_FALSE(Engine::Application::quitRequested());
}

} // namespace
