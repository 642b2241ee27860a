/*
 * Pins down a base64 variant with its own alphabet: its two tables, the encoded lengths and
 * padding, round trips of all byte values, and the point where decoding stops. Fixed encoded
 * strings are compared as well, since round trips alone would still pass if the alphabet changed
 * on both sides. Broken input raises no error: the decoder returns the whole bytes gathered before
 * the first foreign character.
 */
#include "framework/config/ConnectUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Game::ConnectUtil;

TEST(ConnectUtilTest, AlphabetIsFixedAndItsReverseTableMatches)
{
    const std::string_view chars = ConnectUtil::base64EncodeChars;
    const std::set<char> distinct(chars.begin(), chars.end());
    EXPECT_EQ(distinct.size(), 64u);
    // The padding mark must not stand for a value as well, or decoding could not tell the two
    // apart.
    EXPECT_EQ(chars.find('='), std::string_view::npos);
    EXPECT_EQ(chars.find('$'), std::string_view::npos);
    int inAlphabet = 0;
    // A negative entry means outside the alphabet. Each other entry must lead back to its own
    // character, and the count of 64 shows that none is missing.
    for (int code = 0; code < 256; ++code) {
        const int pos = ConnectUtil::base64DecodeChars()[static_cast<size_t>(code)];
        if (pos >= 0) {
            ++inAlphabet;
            EXPECT_LT(code, 128);
            EXPECT_EQ(static_cast<unsigned char>(chars[static_cast<size_t>(pos)]), code);
        }
    }
    EXPECT_EQ(inAlphabet, 64);
    // Pinned: existing save files must stay readable.
    EXPECT_EQ(ConnectUtil::base64encode("{\"saveObj\":{},\"saveTick\":1}"), "RE3ZsS8w963a_jcxLJGKe6l685Vcs6uKOjlt");
    EXPECT_EQ(ConnectUtil::base64encode("Zo\xC3\xAB \xE5\x8B\x87\xE8\x80\x85"), "DkU0aE0wKbLAf_v=");
}

TEST(ConnectUtilTest, LengthsAndPadding)
{
    struct Case {
        std::string text;
        size_t length;
        std::string tail;
    };
    const std::vector<Case> table = {
        {"", 0, ""},
        {"a", 4, "=="},
        {"ab", 4, "="},
        {"abc", 4, ""},
        {"abcd", 8, "=="},
    };
    for (const auto& c : table) {
        const std::string encoded = ConnectUtil::base64encode(c.text);
        EXPECT_EQ(encoded.size(), c.length) << c.text;
        EXPECT_TRUE(encoded.ends_with(c.tail)) << c.text;
        // For four characters ending in "==" the last other character is at 1, so 4 - 1 - 1 = 2.
        // For an empty text npos makes the unsigned subtraction wrap round to 0.
        const size_t padding = encoded.size() - encoded.find_last_not_of('=') - 1;
        EXPECT_EQ(padding, encoded.empty() ? 0 : c.tail.size()) << c.text;
        EXPECT_EQ(ConnectUtil::base64decode(encoded), c.text);
    }
}

TEST(ConnectUtilTest, EveryByteRoundTripsIncludingUtf8)
{
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
    }
    // Cuts of 0 to 3 leave 256, 255, 254 and 253 bytes, which covers each remainder modulo 3 and
    // so each padding length.
    for (size_t cut = 0; cut < 4; ++cut) {
        const std::string text = all.substr(cut);
        EXPECT_EQ(ConnectUtil::base64decode(ConnectUtil::base64encode(text)), text);
    }
    const std::string name = "{\"name\":\"Zo\xC3\xAB \xE5\x8B\x87\xE8\x80\x85 \xF0\x9F\x9B\xA1\"}";
    EXPECT_EQ(ConnectUtil::base64decode(ConnectUtil::base64encode(name)), name);
}

TEST(ConnectUtilTest, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    const std::string encoded = ConnectUtil::base64encode("abcdef"); // 8 characters, no padding
    // '+' and '/' are digits of standard base64 but not of this alphabet. The byte 0xC3 is
    // negative where char is signed, so it must not index the table unconverted.
    for (const std::string stray : {"=", "\n", " ", "+", "/", "$", "\xC3"}) {
        EXPECT_EQ(ConnectUtil::base64decode(encoded.substr(0, 4) + stray + encoded.substr(4)), "abc") << stray;
    }
    EXPECT_EQ(ConnectUtil::base64decode("=" + encoded), "");
    // Bits left over by a cut-short text are dropped.
    EXPECT_EQ(ConnectUtil::base64decode(encoded.substr(0, 7)), "abcde");

    // A stray character anywhere in a longer text, inside a group or at its edge: what came
    // before it survives, to the last whole byte, and nothing after it.
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += static_cast<char>(i * 37 + 11);
    }
    const std::string long_ = ConnectUtil::base64encode(text);
    for (size_t at = 0; at <= long_.size(); ++at) {
        const std::string broken = long_.substr(0, at) + "#" + long_.substr(at);
        // With 6 bits a character, at = 5 gives 30 / 8 = 3 whole bytes. Past the padding, at = 56
        // gives 42, which substr limits to the 40 bytes there are.
        EXPECT_EQ(ConnectUtil::base64decode(broken), text.substr(0, at * 6 / 8)) << at;
    }
}

} // namespace
