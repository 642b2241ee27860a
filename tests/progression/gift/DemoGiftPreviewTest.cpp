/*
 * Compares what the demo gift tables promise with what they hand out. Each offer's drop is rolled
 * through its own drop table, Granted() turns the result into icon and amount rows, and Shown()
 * turns the offer's preview into rows of the same form. The two lists must agree in content and
 * order.
 */
#include "engine/Json.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropContainer.h"
#include "support/EngineTest.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Game;

namespace {

class DemoGiftPreviewTest : public TestSupport::EngineTest {};

// The rows a preview shows for what a drop grants: one per item, its icon and amount.
std::vector<std::string> Granted(const std::vector<ExtraDropInstance>& drops)
{
    static const std::map<int, std::string> icons{{ExtraDropInstance::Tp_Coin, "Icon/Coin"},
        {ExtraDropInstance::Tp_Diamond, "Icon/Diamond"}, {ExtraDropInstance::Tp_Equip, "Icon/Equip"},
        {ExtraDropInstance::Tp_HeroSoul, "Icon/HeroSoul"}, {ExtraDropInstance::Tp_Aether, "Icon/Aether"},
        {ExtraDropInstance::Tp_Iron, "Icon/Iron"}, {ExtraDropInstance::Tp_AcPoint, "Icon/AcPoint"},
        {ExtraDropInstance::Tp_GameExp, "Icon/Exp"}, {ExtraDropInstance::Tp_BaoxiangKey, "Icon/Key"}};
    std::vector<std::string> rows;
    for (const ExtraDropInstance& d : drops) {
        const auto icon = icons.find(d.type);
        // The amount sits in paramA or paramB depending on the type; a type with neither counts as
        // one piece.
        const int amount = ExtraDropInstance::HasAmountA(d.type) ? d.paramA
            : ExtraDropInstance::HasAmountB(d.type)              ? d.paramB
                                                                 : 1;
        // A type without an icon yields a row starting with its number, which fails the comparison
        // readably instead of being skipped.
        rows.push_back((icon != icons.end() ? icon->second : "type " + std::to_string(d.type)) + " x" +
            std::to_string(amount));
    }
    return rows;
}

std::vector<std::string> Shown(const Engine::Json& shows)
{
    std::vector<std::string> rows;
    for (const Engine::Json& row : shows) {
        // The amount is stored as text in the table; a bare number would throw here.
        rows.push_back(row.at("icons").at(0).get<std::string>() + " x" + row.at("amount").get<std::string>());
    }
    return rows;
}

// Sign-in days, daily gift tiers and time-limited gifts preview exactly what they grant.
TEST_F(DemoGiftPreviewTest, EveryPreviewShowsWhatItsDropGrants)
{
    UseAssets(TestSupport::DemoAssetsPath());
    int checked = 0;
    for (const char* table : {"Config/DailySign/0", "Config/DailySign/1", "Config/DailyGift", "Config/TimeLimitGift"}) {
        std::ifstream in(TestSupport::DemoAssetsPath() / (std::string(table) + ".json"));
        const Engine::Json tmpls = Engine::Json::parse(in).at("tmpls");
        for (size_t i = 0; i < tmpls.size(); ++i) {
            const Engine::Json& tmpl = tmpls[i];
            // Templates with tiers hold several offers under rewards; others are themselves the
            // single offer, wrapped in an array so that one loop serves both.
            const Engine::Json offers = tmpl.contains("rewards") ? tmpl.at("rewards") : Engine::Json::array({tmpl});
            for (const Engine::Json& offer : offers) {
                const Engine::Json& drop = offer.at("drop");
                ExtraDropContainer c;
                // Stops the test on a bad path, as the roll below needs the drop table.
                ASSERT_TRUE(c.SetExtraDropConfig(drop.at("configPath").get<std::string>())) << table;
                GameRandom rand;
                // The fixed seed makes the roll repeatable; a drop with several outcomes is
                // compared for this one outcome.
                rand.SetRandSeed(1);
                const auto granted = c.DoDrop(drop.at("dropId").get<int>(), &rand);
                ASSERT_TRUE(granted.has_value()) << table << " " << i;
                EXPECT_EQ(Shown(offer.at("shows")), Granted(*granted)) << table << " " << i;
                ++checked;
            }
        }
    }
    // Without a floor on the count, empty tables would pass with nothing compared.
    EXPECT_GT(checked, 40);
}

} // namespace
