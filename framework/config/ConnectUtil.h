#pragma once
// The save text: base64 bit layout over the program's own alphabet. Text is taken as bytes, so
// every string (UTF-8 included) is carried unchanged. Decoding stops silently at the first
// character outside the alphabet ("=" included) and keeps what came before it.
#include "engine/TypeName.h"

#include <array>
#include <string>
#include <string_view>

namespace Game {

class ConnectUtil {
    QV_TYPE_NAME("Game.ConnectUtil")

public:
    // Fixed for good: every save file ever written depends on this order.
    static constexpr std::string_view base64EncodeChars = "MBX07l1i_3WgIPOnoVJ9v5DSs84reQRLfFKjywkqAcaduCmYGNEZ-h6TbHzx2tpU";

    // Alphabet position by byte value, -1 outside the alphabet.
    static const std::array<int, 256>& base64DecodeChars();

    static std::string base64encode(std::string_view str);
    // Appends the encoding to out: a warm buffer takes it without allocating.
    static void base64encodeTo(std::string_view str, std::string& out);
    static std::string base64decode(std::string_view str);
};

} // namespace Game
