/*
 * Checks that currency cannot go negative through data. A table granting a negative amount is
 * reported as a fatal error naming its row, while a saved negative currency is read as 0 and
 * logged. The broken tables are read one after another in one process, because a fatal error here
 * requests a quit and does not stop the running code. Each file must be in place before its
 * manager or container first reads it.
 */
#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "engine/Application.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"
#include "progression/MgrChapter.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/shop/ShopDiamond.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <functional>

using namespace Game;

namespace {

class NegativeGrantTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        UseAssets(root);
    }
    // Looks for the text anywhere in the collected errors. The list grows from case to case, so
    // the text has to be specific to its own table.
    static bool FatalNamed(const std::string& text)
    {
        const auto& errors = Engine::Application::fatalErrors();
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
    std::filesystem::path root;
};

TEST_F(NegativeGrantTest, ATableGrantingANegativeAmountIsBrokenAndNamesItsRow)
{
    // The chapter table with a negative coin leaf among its run drops.
    {
        // The whole file is read before it is rewritten, so the rest of the chapter table stays
        // valid and the negative leaf is the one thing wrong with it.
        std::ifstream in(root / "Config/Chapter.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::Json chapters = Engine::ParseJson(text);
        chapters["tmpls"][0]["extraDrops"] = Engine::ParseJson(R"([{"id":4,"dropType":1,"dropParamA":-9}])");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement.
        std::ofstream(root / "Config/Chapter.json") << chapters.dump();
    }
    struct Case {
        const char* file;
        const char* text;
        std::function<void()> read;
        const char* reported;
    };
    // No case rolls a drop, so the amounts are checked at load. In the Economy table the bad row
    // is a child of row 1 and is named by its own id, 3. In the Souls table dropParamA is a valid
    // 2, and the count in dropParamB is what fails. The last case has no file because the chapter
    // table was changed above.
    const Case cases[] = {
        {"Config/Shop.json",
            R"({"dailyRewards":[{"advAmount":1,"rewards":[{"commonReward":{"type":1,"paramA":-1000000}}]}]})",
            [] { MgrShop::getInstance()->GetDailyRewardTemplate(1); },
            "config Config/Shop is broken: dailyRewards row 1 commonReward amount -1000000"},
        {"Config/ExtraDrop/Economy.json",
            R"({"configs":[{"id":1,"subIds":[3]},{"id":3,"dropType":2,"dropParamA":-80}]})",
            [] { ExtraDropContainer().SetExtraDropConfig("Config/ExtraDrop/Economy"); },
            "config Config/ExtraDrop/Economy is broken: row 3 grants a negative amount -80"},
        {"Config/ExtraDrop/Souls.json", // hero souls count paramB
            R"({"configs":[{"id":7,"dropType":4,"dropParamA":2,"dropParamB":-10}]})",
            [] { ExtraDropContainer().SetExtraDropConfig("Config/ExtraDrop/Souls"); },
            "config Config/ExtraDrop/Souls is broken: row 7 grants a negative amount -10"},
        {"Config/PayDiamond.json", R"({"cfgs":[{"payId":"gems.80","firstKeyId":201,"rewardDiamond":-80}]})",
            [] { ShopDiamond::GetPayDiamondTemplate("gems.80"); },
            "config Config/PayDiamond is broken: row gems.80 rewardDiamond -80"},
        {nullptr, nullptr, [] { MgrChapter::getInstance()->GetChapterTemplate(1); },
            "ChapterTemplate 1 extraDrops row 4 grants a negative amount -9"},
    };
    for (const Case& c : cases) {
        if (c.file != nullptr) {
            TestSupport::WriteAsset(root, c.file, c.text);
        }
        // The call is made for the load it causes; whatever it returns is ignored.
        c.read();
        EXPECT_TRUE(FatalNamed(c.reported)) << c.reported;
    }
    EXPECT_EQ(Engine::Application::exitCode(), 1);

    // A sound table of the same shape loads, and a random addition stops at the top.
    TestSupport::WriteAsset(root, "Config/ExtraDrop/Top.json",
        R"({"configs":[{"id":1,"dropType":1,"dropParamA":2147483600,"addRandAmount":1000}]})");
    // The broken tables have already filled the list, so the sound one is judged by whether the
    // count grows.
    const size_t before = Engine::Application::fatalErrors().size();
    ExtraDropContainer top;
    ASSERT_TRUE(top.SetExtraDropConfig("Config/ExtraDrop/Top"));
    EXPECT_EQ(Engine::Application::fatalErrors().size(), before);
    // The base is 47 below the largest int, and up to 1000 may be added. An addition above 47
    // would wrap to a negative number if the sum did not stop at the top, so several seeds are
    // tried.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        GameRandom r;
        r.SetRandSeed(seed);
        const auto drops = top.DoDrop(1, &r);
        // Also guards the next line, which reads the first drop.
        ASSERT_TRUE(drops && drops->size() == 1);
        EXPECT_GE((*drops)[0].paramA, 2147483600) << seed;
    }
}

TEST_F(NegativeGrantTest, ASavedNegativeCurrencyLoadsAsZero)
{
    DataRoot saved;
    saved.coin = -999612;
    saved.diamond = 40;
    saved.aether = -1;
    saved.iron = 7;
    saved.acPoint = -3;
    saved.level = 2;
    // Must be stored before MgrRoot is first asked for, as that is when the record is read.
    TestSupport::SaveRecord(MgrRoot::DataSaveTag, saved);
    const DataRoot& data = *MgrRoot::getInstance()->dataRoot;
    EXPECT_EQ(data.coin, 0);
    EXPECT_EQ(data.diamond, 40);
    EXPECT_EQ(data.aether, 0);
    // Sound amounts in the same record are kept, so one bad currency does not reset the account.
    EXPECT_EQ(data.iron, 7);
    EXPECT_EQ(data.acPoint, 0);
    EXPECT_EQ(data.level, 2);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "MgrRoot data/root holds coin -999612, read as 0"));
    // One line each for coin, aether and acPoint, the three negative amounts saved above.
    EXPECT_EQ(log.Count("read as 0"), 3);
}

} // namespace
