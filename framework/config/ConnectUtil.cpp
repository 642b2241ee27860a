/*
 * Converts between bytes and base64 text with a 64-character alphabet and a reverse table derived
 * from it. Both directions size the output first and then write through a raw pointer, so the size
 * formulas must cover every byte written. Decoding reports no error: it stops at the first
 * character outside the alphabet and returns the bytes completed so far.
 */
#include "framework/config/ConnectUtil.h"

#include <cstdint>

namespace Game {

namespace {
// The encoder masks its indexes to six bits, so they run from 0 to 63.
static_assert(ConnectUtil::base64EncodeChars.size() == 64);

std::array<int, 256> BuildDecodeTable()
{
    std::array<int, 256> table;
    // The decoder recognises a stray character by this negative value.
    table.fill(-1);
    for (size_t i = 0; i < ConnectUtil::base64EncodeChars.size(); ++i) {
        table[static_cast<unsigned char>(ConnectUtil::base64EncodeChars[i])] = static_cast<int>(i);
    }
    return table;
}
} // namespace

const std::array<int, 256>& ConnectUtil::base64DecodeChars()
{
    static const std::array<int, 256> table = BuildDecodeTable();
    return table;
}

std::string ConnectUtil::base64encode(std::string_view str)
{
    std::string out;
    base64encodeTo(str, out);
    return out;
}

// Appends to out and keeps what it already holds. The input must not view out's own buffer,
// because the resize may move it.
void ConnectUtil::base64encodeTo(std::string_view str, std::string& out)
{
    constexpr std::string_view chars = base64EncodeChars;
    const size_t start = out.size();
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.resize(start + (str.size() + 2) / 3 * 4, '=');
    char* dst = out.data() + start;
    const auto* src = reinterpret_cast<const unsigned char*>(str.data());
    const size_t whole = str.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3) {
        // Bytes 77, 97, 110 form 0x4D616E, which splits into the indexes 19, 22, 5 and 46.
        const uint32_t group = (uint32_t{src[i]} << 16) | (uint32_t{src[i + 1]} << 8) | src[i + 2];
        dst[0] = chars[group >> 18];
        dst[1] = chars[(group >> 12) & 63];
        dst[2] = chars[(group >> 6) & 63];
        dst[3] = chars[group & 63];
        dst += 4;
    }
    // The padding is already in place.
    const size_t rest = str.size() - whole;
    if (rest > 0) {
        const uint32_t a = src[whole];
        const uint32_t b = rest == 2 ? src[whole + 1] : 0;
        // Two leftover bytes 77, 97 give the indexes 19, 22, 4 and one padding sign; a single
        // leftover byte gives two indexes and two signs.
        dst[0] = chars[a >> 2];
        dst[1] = chars[((a & 3) << 4) | (b >> 4)];
        if (rest == 2) {
            dst[2] = chars[(b & 15) << 2];
        }
    }
}

std::string ConnectUtil::base64decode(std::string_view str)
{
    const std::array<int, 256>& table = base64DecodeChars();
    // The 2 extra bytes cover an incomplete group: 7 characters give 3 bytes for the first four
    // and 2 for the other three.
    std::string out(str.size() / 4 * 3 + 2, '\0');
    char* dst = out.data();
    // Read as unsigned, so that bytes above 127 index the table instead of turning negative.
    const auto* src = reinterpret_cast<const unsigned char*>(str.data());
    size_t i = 0;
    // Whole groups of four: one check for the group, since a character outside the alphabet maps
    // to -1 and makes the union negative.
    for (; i + 4 <= str.size(); i += 4) {
        const int a = table[src[i]];
        const int b = table[src[i + 1]];
        const int c = table[src[i + 2]];
        const int d = table[src[i + 3]];
        if ((a | b | c | d) < 0) {
            break;
        }
        const auto group = static_cast<uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
        dst[0] = static_cast<char>(group >> 16);
        dst[1] = static_cast<char>((group >> 8) & 0xFF);
        dst[2] = static_cast<char>(group & 0xFF);
        dst += 3;
    }
    // The tail, or the group holding a stray character, one character at a time, so that the
    // text still ends at the first character outside the alphabet.
    uint32_t bits = 0;
    int pending = 0;
    for (; i < str.size(); ++i) {
        const int value = table[src[i]];
        if (value < 0) {
            break;
        }
        // Values 19 and 22 make 12 bits, 1238: the upper eight give byte 77 and the low four, 6,
        // wait. A following 4 makes 388 with 10 bits pending, which gives byte 97.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            *dst++ = static_cast<char>((bits >> pending) & 0xFF);
            bits &= (1u << pending) - 1;
        }
    }
    // Cuts the buffer to the bytes written; fewer than eight bits left over are dropped.
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
}

} // namespace Game
