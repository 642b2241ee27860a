#include "framework/config/ConnectUtil.h"

#include <cstdint>

namespace Game {

namespace {
static_assert(ConnectUtil::base64EncodeChars.size() == 64);

std::array<int, 256> BuildDecodeTable()
{
    std::array<int, 256> table;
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
    constexpr std::string_view chars = base64EncodeChars;
    std::string out;
    out.reserve((str.size() + 2) / 3 * 4);
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(str[i])); };
    size_t i = 0;
    for (; i + 3 <= str.size(); i += 3) {
        const uint32_t a = byte(i);
        const uint32_t b = byte(i + 1);
        const uint32_t c = byte(i + 2);
        out += chars[a >> 2];
        out += chars[((a & 3) << 4) | (b >> 4)];
        out += chars[((b & 15) << 2) | (c >> 6)];
        out += chars[c & 63];
    }
    const size_t rest = str.size() - i;
    if (rest == 1) {
        const uint32_t a = byte(i);
        out += chars[a >> 2];
        out += chars[(a & 3) << 4];
        out += "==";
    } else if (rest == 2) {
        const uint32_t a = byte(i);
        const uint32_t b = byte(i + 1);
        out += chars[a >> 2];
        out += chars[((a & 3) << 4) | (b >> 4)];
        out += chars[(b & 15) << 2];
        out += '=';
    }
    return out;
}

std::string ConnectUtil::base64decode(std::string_view str)
{
    const std::array<int, 256>& table = base64DecodeChars();
    std::string out;
    out.reserve(str.size() / 4 * 3 + 1);
    uint32_t bits = 0;
    int pending = 0;
    for (const char ch : str) {
        const int value = table[static_cast<unsigned char>(ch)];
        if (value < 0) {
            break;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            out += static_cast<char>((bits >> pending) & 0xFF);
            bits &= (1u << pending) - 1;
        }
    }
    return out;
}

} // namespace Game
