#pragma once
// A format key with up to three arguments, itself usable as an argument (nested formats). Text
// arguments are keys; everything is translated when the text is made, not when it is stored.
#include "framework/config/TextFormat.h"

#include <optional>
#include <string>

namespace Utility {

class GameUITextParam {
public:
    // A format key or an already translated format; absent means nothing to show.
    std::optional<std::string> repFormat;
    TextArg rep1;
    TextArg rep2;
    TextArg rep3;

    static GameUITextParam Create(std::optional<std::string> format, TextArg rep1 = {}, TextArg rep2 = {},
        TextArg rep3 = {});

    // The format and its text arguments in the current language, nested parameters first.
    std::string ToString() const;

    // As an argument of another parameter.
    operator TextArg() const;
};

} // namespace Utility
