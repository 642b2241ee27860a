/*
 * Looks up texts through MgrLang against a small set of language files and then against the demo
 * ones. The first lookup loads the main table by way of the edition's path mapping, chooses a
 * language from the system language, and merges that language's texts with the aliases and
 * resource translations. A key that leads nowhere comes back unchanged, so gaps and broken files
 * show as keys on screen. Tests that depend on the language set it before the first lookup, and
 * destroy the instance to make the choice happen again.
 */
#include "account/MgrLang.h"
#include "framework/config/TextFormat.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

#include <set>

using Game::MgrLang;
using TestSupport::WriteAsset;

namespace {

class MgrLangTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        // No file exists at Config/Lang itself; the edition sends it to Lang/Main, so these tests
        // also pass through the path replacement.
        WriteAsset(root, "Config/Edition.json",
            R"({"infos":[{"editionName":"InternationalSdk","cfgs":[{"path":"Config/Lang","editionPath":"Lang/Main"}]}]})");
        // The order of the aliases matters: alias early points at alias late, which is listed
        // after it.
        WriteAsset(root, "Lang/Main.json", R"({
            "configs":[{"str":"alias ok","desc":"ok"},{"str":"alias plain","desc":"no such key"},
                       {"str":"alias early","desc":"alias late"},{"str":"alias late","desc":"ok"},
                       {"str":"ok","desc":"cancel"}],
            "translates":[{"path":"Lang/English","name":"English"},{"path":"Lang/French","name":"French"}],
            "resTransPaths":["Lang/Res"]})");
        WriteAsset(root, "Lang/English.json",
            R"({"translates":[{"str":"ok","desc":"OK"},{"str":"Loading","desc":"Loading..."},{"str":"gain","desc":"{0} +{1:D2}"}]})");
        WriteAsset(root, "Lang/French.json",
            R"({"translates":[{"str":"ok","desc":"D'accord"},{"str":"Loading","desc":"Chargement..."}]})");
        // Sprite/OnlyFrench has no English entry on purpose, to show what a language without its
        // own resource gets.
        WriteAsset(root, "Lang/Res.json", R"({"configs":[
            {"str":"Sprite/Flag","trans":[{"name":"English","desc":"Sprite/FlagEn"},{"name":"French","desc":"Sprite/FlagFr"}]},
            {"str":"Sprite/OnlyFrench","trans":[{"name":"French","desc":"Sprite/Fr"}]}]})");
        UseAssets(root);
    }
    std::filesystem::path root;
};

// French is listed and taken; German is not, so the first listed language, English, is used.
TEST_F(MgrLangTest, TheSystemLanguageWhenListedElseTheFirst)
{
    struct Case {
        const char* system;
        const char* chosen;
        const char* loading;
    };
    const Case cases[] = {{"French", "French", "Chargement..."}, {"German", "English", "Loading..."}};
    for (const Case& c : cases) {
        // Without this the second case would keep the French texts loaded by the first.
        MgrLang::destroyInstance();
        Engine::Application::SetSystemLanguage(c.system);
        EXPECT_EQ(MgrLang::GetDesc("Loading"), c.loading);
        EXPECT_EQ(MgrLang::langName(), c.chosen);
        EXPECT_EQ(MgrLang::GetDesc("nowhere at all"), "nowhere at all");
        EXPECT_TRUE(log.Contains(std::string("System Language is : ") + c.system));
    }
    EXPECT_EQ(MgrLang::langTransTmpl().size(), 2u);
}

TEST_F(MgrLangTest, AliasesAndResourceTranslations)
{
    Engine::Application::SetSystemLanguage("English");
    EXPECT_EQ(MgrLang::GetDesc("alias ok"), "OK");
    EXPECT_EQ(MgrLang::GetDesc("alias plain"), "no such key");
    // An alias of an alias listed later borrows its key name, not its text.
    EXPECT_EQ(MgrLang::GetDesc("alias early"), "alias late");
    EXPECT_EQ(MgrLang::GetDesc("alias late"), "OK");
    // The language file wins over an alias of the same key.
    EXPECT_EQ(MgrLang::GetDesc("ok"), "OK");
    EXPECT_EQ(MgrLang::GetDesc("Sprite/Flag"), "Sprite/FlagEn");
    // Without an entry for the current language the original path is returned, so the caller still
    // has a resource to load.
    EXPECT_EQ(MgrLang::GetDesc("Sprite/OnlyFrench"), "Sprite/OnlyFrench");

    // Switching replaces both the texts and the resource paths on the living instance; the French
    // entry now applies where English had none.
    MgrLang::SwitchLang("French");
    EXPECT_EQ(MgrLang::GetDesc("ok"), "D'accord");
    EXPECT_EQ(MgrLang::GetDesc("Sprite/OnlyFrench"), "Sprite/Fr");
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(MgrLangTest, FormatsTranslateTheirTextArguments)
{
    Engine::Application::SetSystemLanguage("English");
    // The pattern is "{0} +{1:D2}". The text argument ok goes through GetDesc and becomes OK,
    // while the number 5 is padded to two digits, giving OK +05.
    EXPECT_EQ(Utility::TextFormat::Localize("gain", {"ok", 5}, MgrLang::GetDesc), "OK +05");
}

// Loading goes on after the repeat, so the entry behind it is still usable even though a quit has
// been requested.
TEST_F(MgrLangTest, ADuplicateKeyKeepsTheFirstTextAndQuits)
{
    WriteAsset(root, "Lang/English.json",
        R"({"translates":[{"str":"ok","desc":"first"},{"str":"ok","desc":"second"},{"str":"after","desc":"kept"}]})");
    Engine::Application::SetSystemLanguage("English");
    EXPECT_EQ(MgrLang::GetDesc("ok"), "first");
    EXPECT_EQ(MgrLang::GetDesc("after"), "kept");
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "Lang translate Lang/English duplicate key ok"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(MgrLangTest, AMissingOrBrokenTableShowsKeysAndQuits)
{
    struct Case {
        const char* file;
        const char* text; // null: removed
        const char* error;
    };
    // The messages name the path that was asked for, Config/Lang, not Lang/Main, the file the
    // edition puts behind it.
    const Case cases[] = {
        {"Lang/Main.json", nullptr, "Lang config Config/Lang not exist"},
        {"Lang/Main.json", "{\"translates\":", "Lang config Config/Lang is not valid JSON"},
        {"Lang/English.json", nullptr, "Lang config Lang/English not exist"},
    };
    for (const Case& c : cases) {
        // Writes the whole set of files again, since the previous case removed or broke one. The
        // last case needs an intact main table, or it would report that table instead of the
        // English file.
        SetUp();
        if (c.text == nullptr) {
            std::filesystem::remove(root / c.file);
        } else {
            WriteAsset(root, c.file, c.text);
        }
        Engine::Application::Reset();
        MgrLang::destroyInstance();
        log.Clear();
        EXPECT_EQ(MgrLang::GetDesc("Loading"), "Loading") << c.file;
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.file;
        EXPECT_TRUE(Engine::Application::quitRequested()) << c.file;
    }
}

TEST_F(MgrLangTest, DemoLanguagesHoldTheSameKeys)
{
    UseAssets(TestSupport::DemoAssetsPath());
    Engine::Application::SetSystemLanguage("French");
    EXPECT_EQ(MgrLang::GetDesc("Loading"), "Chargement...");
    const auto& languages = MgrLang::langTransTmpl();
    // The comparison below indexes the first two key sets, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(languages.size(), 2u);
    std::vector<std::set<std::string>> keys;
    for (const auto& language : languages) {
        // Reads the files directly: through MgrLang a missing key would come back as its own name
        // and hide the gap.
        const auto text = Engine::Resources::LoadText(language.path);
        ASSERT_TRUE(text) << language.path;
        std::set<std::string> set;
        const Engine::Json doc = Engine::ParseJson(*text);
        for (const auto& pair : doc.at("translates")) {
            // The insert reports false for a key already in the set, which catches repeats within
            // one language.
            EXPECT_TRUE(set.insert(pair.at("str").get<std::string>()).second) << pair.dump();
        }
        keys.push_back(std::move(set));
    }
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_TRUE(keys[0].contains("Loading"));
    EXPECT_FALSE(Engine::Application::quitRequested());
}

} // namespace
