/*
 * Checks composite format strings in the style of .NET, where an item holds an argument index, an
 * optional width and an optional number format. Format fills the items in; Localize first sends
 * the format, the text arguments and nested parameters through a translate function. A faulty
 * format is logged and still yields text, so results and log are checked together.
 */
#include "framework/config/TextFormat.h"
#include "support/EngineTest.h"

using Utility::TextArg;
using Utility::TextFormat;
using Utility::TextParam;

namespace {

class TextFormatTest : public TestSupport::EngineTest {};

TEST_F(TextFormatTest, CompositeFormats)
{
    struct Case {
        const char* format;
        std::vector<TextArg> args;
        const char* expected;
    };
    // D2 pads with zeros to at least two digits and cuts nothing, so 123 stays 123; the sign is
    // not counted, so -7 with D3 gives -007. F alone means two decimals. A positive width pads on
    // the left, a negative one on the right. Doubled braces print one, so "{{{0}}}" is a brace,
    // the item and a brace.
    const Case cases[] = {
        {"{0}/{1}", {3, "x"}, "3/x"},
        {"{0:D2}H{1:D2}M", {5, 7}, "05H07M"},
        {"{0:D2}", {123}, "123"},
        {"{0:D3}", {-7}, "-007"},
        {"level {0:D}", {12}, "level 12"},
        {"{0:F0}%", {59.20227f}, "59%"},
        {"{0:F1}", {59.26}, "59.3"},
        {"{0:F}", {0.5f}, "0.50"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0}", {12.5f}, "12.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1000000.0}, "1000000"},
        {"{0}", {1e20}, "1E+20"},
        {"{0} {1}", {true, false}, "True False"},
        {"[{0}]", {nullptr}, "[]"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0,4}|{0,-4}|", {7}, "   7|7   |"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}", {TextParam{"{0:D2}M{1:D2}S", {0, 59}}}, "00M59S"},
        {"{0}", {int64_t{-9223372036854775807LL - 1}}, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, c.args), c.expected) << c.format;
    }
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, "Format"));
}

TEST_F(TextFormatTest, BrokenFormatsAreLoggedAndNeverThrow)
{
    // An index without an argument prints as nothing and keeps the text around it, while malformed
    // braces give back the format unchanged.
    EXPECT_EQ(TextFormat::Format("{0} and {2}", {1}), "1 and ");
    EXPECT_EQ(TextFormat::Format("{x}", {1}), "{x}");
    EXPECT_EQ(TextFormat::Format("a}b", {}), "a}b");
    EXPECT_EQ(TextFormat::Format("a{0", {1}), "a{0");
    EXPECT_EQ(log.Count("Format '"), 4);
}

TEST_F(TextFormatTest, WidthsFromTheTableArePrintedAtMost256WideAndLogged)
{
    struct Case {
        const char* format;
        std::string expected;
    };
    // The limit covers the whole item: 255 fill characters and the digit make 256. -2147483648 has
    // no positive counterpart in 32 bits, so it also tests how the width loses its sign.
    const Case cases[] = {
        {"{0,-2147483648}", "7" + std::string(255, ' ')},
        {"{0,10000000}", std::string(255, ' ') + "7"},
        {"{0:D10000000}", std::string(255, '0') + "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, {7}), c.expected) << c.format;
    }
    EXPECT_EQ(log.Count("has a width over 256"), 3);
    // 256 itself is fine.
    EXPECT_EQ(TextFormat::Format("{0,256}", {7}).size(), 256u);
    // The count is still the three from the table, so a width of 256 added no entry.
    EXPECT_EQ(log.Count("Format '"), 3);
}

TEST_F(TextFormatTest, LocalizeTranslatesTheFormatTextArgumentsAndNestedParameters)
{
    // The transparent comparator lets find take a string_view without building a string for each
    // lookup.
    const std::map<std::string, std::string, std::less<>> table{
        {"gain", "{0} + {1}"}, {"Attack", "Attaque"}, {"time", "{0:D2}H"}};
    const TextFormat::Translate translate = [&](std::string_view key) {
        const auto it = table.find(key);
        return it == table.end() ? std::string(key) : it->second;
    };
    // A number passed as text is a key too, and shows unchanged when the table lacks it.
    EXPECT_EQ(TextFormat::Localize("gain", {"Attack", "5"}, translate), "Attaque + 5");
    // The nested parameter is finished first: "time" becomes "{0:D2}H", 3 makes it "03H", and that
    // text fills the first item of "gain".
    EXPECT_EQ(TextFormat::Localize("gain", {TextParam{"time", {3}}, 5}, translate), "03H + 5");
    EXPECT_EQ(TextFormat::Localize("missing {0}", {"Attack"}, translate), "missing Attaque");
}

} // namespace
